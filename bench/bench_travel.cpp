/*
 * Times the change between the home map and the pets' island by tapping through the map chooser.
 * Each leg opens the chooser off the clock, then Travel taps a card and polls Arrived while the
 * play test gathers frame times. Legs have to alternate, because each begins from the main view of
 * the map that it leaves.
 */
#include "bench/bench_travel.h"

#include <algorithm>
#include <chrono>
#include <string>
#include <string_view>

#include "base/errors.h"
#include "base/format.h"
#include "core/game_constants.h"
#include "core/game_server.h"
#include "core/states/game_control.h"
#include "core/states/game_state.h"
#include "map/map_transfer.h"
#include "platform/app/application.h"
#include "platform/app/files.h"
#include "platform/scene/node.h"
#include "playtest/playtest.h"
#include "ui/core/ui_define.h"
#include "ui/core/ui_manager.h"

namespace fern::bench {

namespace {

constexpr char kCards[] = "UIEntranceView/Panel/CardPanel/Scroll View/Viewport/Content/";
constexpr float kPatienceSeconds = 60;
constexpr float kSettleSeconds = 3;

std::string Go(std::string_view card) { return Format("{0}{1}/Bg/ButtonPanel/btn_Go", kCards, card); }

// State, loading, map and view are all checked, so a leg does not end on a new state whose map or
// main view is still to come. The null checks let this be polled in the middle of a change.
bool Arrived(int stateId, int levelId, const char* view) {
  const Ptr<GameState> state = GameControl::Self() ? GameControl::Self()->CurrentState() : nullptr;
  const GameServer& server = GameServer::GetInstance();
  return state && GameControl::GetCurrentStateId() == stateId && state->IsLoaded() && server.mapProxy &&
         server.mapProxy->LevelId() == levelId && UIManager::GetInstance().PanelIsOpen(view);
}

// Opens the chooser from the map's world-map button, as a player does; that is not part of the map change.
void OpenChooser(Playtest& game, const char* mainView) {
  game.Tap(Format("{0}/Panel/Content_RB/btn_WorldMap", mainView));
  game.WaitUntil("the map chooser", [] { return UIManager::GetInstance().PanelIsOpen(UIDefine::UIEntranceView); });
  game.Wait(1);  // the chooser slides in before its cards take taps
}

Leg Travel(Playtest& game, std::string_view card, int stateId, int levelId, const char* view) {
  std::vector<double> seconds;
  game.frameSeconds = &seconds;
  // The clock starts before the tap, so work done inside the tap counts too.
  const auto start = std::chrono::steady_clock::now();
  game.Tap(Go(card));
  game.WaitUntil(
      Format("state {0} with {1}", stateId, view), [&] { return Arrived(stateId, levelId, view); }, kPatienceSeconds);
  const double wallS = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  // Detached before the settling wait below, whose frames are no part of the leg, and before the
  // local vector goes away.
  game.frameSeconds = nullptr;

  const double period = 1.0 / platform::Application::TargetFrameRate();
  Leg leg;
  leg.frames = static_cast<int>(seconds.size());
  leg.workS = wallS;
  // What each frame waited for in the background was not part of its own seconds: it is spread over the frames.
  double frameWorkS = 0;
  for (double frame : seconds) frameWorkS += frame;
  // The inner maximum avoids dividing by zero when no frame was recorded.
  const double backgroundS = std::max(0.0, wallS - frameWorkS) / std::max(1, leg.frames);
  // A frame lasts at least one display period, however little work it did. At 50 frames a second,
  // frames of 5 and 40 ms within 65 ms of wall time get 10 ms of background each: 15 rises to 20,
  // 50 stays, so waitS is 70 ms against a workS of 65 ms.
  for (double frame : seconds) leg.waitS += std::max(frame + backgroundS, period);
  game.Wait(kSettleSeconds);
  return leg;
}

Leg ToIsland(Playtest& game) {
  OpenChooser(game, UIDefine::UIHeroInstanceView);
  return Travel(game, "SecondHomeCard", GameConstants::GAME_STATE_PETS_EDEN, GameConstants::PetsEdenLevelID,
                UIDefine::UIPetsEdenView);
}

Leg Home(Playtest& game) {
  OpenChooser(game, UIDefine::UIPetsEdenView);
  return Travel(game, "FirstHomeCard", GameConstants::GAME_STATE_HEROIC_INSTANCE, GameConstants::HeroicInstanceLevelID,
                UIDefine::UIHeroInstanceView);
}

}  // namespace

// Makes the round trip for its effects alone and drops both timings; the player must start on the
// home map.
void VisitIsland(Playtest& game) {
  ToIsland(game);
  Home(game);
}

void WriteIslandOpen(const std::filesystem::path& overlay) {
  // The island's feature and the one before it ask for home level 9; a player who travels has reached it.
  if (!platform::Files::Write(overlay / "tables/table_system_open/pets_island_open.csv",
                              "id,ConditionOpen0\n214,0\n213,0\n"))
    throw Error(Format("cannot write into {0}", overlay.string()));
}

TravelFigures MeasureMapChange(const std::filesystem::path& overlay, const std::filesystem::path& dataFolder,
                               int trips) {
  PlaytestOptions options;
  options.dataFolder = dataFolder;
  options.content = overlay;
  options.offline = true;
  Playtest game(options);
  game.Start();
  game.Wait(kSettleSeconds);

  TravelFigures figures;
  figures.periodS = 1.0 / platform::Application::TargetFrameRate();
  // The first round trip is kept out of the repeats, so what only a first visit costs does not
  // blur them. With trips at 3, four round trips are made.
  figures.firstThere = ToIsland(game);
  figures.firstBack = Home(game);
  for (int trip = 0; trip < trips; ++trip) {
    figures.there.push_back(ToIsland(game));
    figures.back.push_back(Home(game));
  }
  game.Quit();
  return figures;
}

}  // namespace fern::bench
