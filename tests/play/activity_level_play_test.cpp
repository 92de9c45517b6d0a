#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "activities/operational_activities.h"
#include "activitylevel/activity_worker_physical_control.h"
#include "core/game_constants.h"
#include "core/game_server.h"
#include "core/states/game_control.h"
#include "outpost/views/ui_entrance_view.h"
#include "persistence/player.h"
#include "platform/app/files.h"
#include "platform/scene/node.h"
#include "playtest/playtest.h"
#include "tests/support/views.h"
#include "ui/core/ui_define.h"
#include "ui/core/ui_manager.h"

namespace fern {
namespace {

using platform::Files;

constexpr int kTide = 3101;
constexpr int64_t kFirstMorning = 1'767'607'200;  // when a play test's clock begins
constexpr int kHour = 3600;
constexpr char kCards[] = "UIEntranceView/Panel/CardPanel/Scroll View/Viewport/Content/";

// The level activity, running from ten seconds before the game starts for a day.
std::filesystem::path Scheduled() {
  const std::filesystem::path folder = Files::MakeTemporaryFolder();
  nlohmann::json activities = nlohmann::json::array();
  activities.push_back({{"act_id", kTide},
                        {"type", 1},
                        {"line_id", kTide * 100},
                        {"level_id", 9101},
                        {"anchor", kFirstMorning - 10},
                        {"period", 7 * 24 * kHour},
                        {"preview", 0},
                        {"start", 0},
                        {"reward", 24 * kHour},
                        {"close", 25 * kHour}});
  Files::MakeFolder(folder / "services");
  Files::Write(folder / "services" / "activities.json", nlohmann::json{{"activities", activities}}.dump());
  return folder;
}

int State() { return GameControl::GetCurrentStateId(); }

std::string Card(std::string_view card, std::string_view part) { return Format("{0}{1}/Bg/{2}", kCards, card, part); }

const ActivityWorkerPhysicalControl& Stamina() {
  return *GameServer::GetInstance().player->activityWorkerPhysicalControl;
}

void CloseArrivalWindows(Playtest& game) {
  game.Wait(2);
  if (IsOpen(UIDefine::UIActivityStartView)) {
    game.Tap("UIActivityStartView/CodeControl/Close");
    game.WaitUntil("the start window closes", [] { return !IsOpen(UIDefine::UIActivityStartView); });
  }
}

void GoByChooser(Playtest& game, std::string_view worldMap, std::string_view card, bool scroll) {
  game.Tap(worldMap);
  WaitForView(game, UIDefine::UIEntranceView);
  game.Wait(1);
  // The activities' cards follow the home maps', and come into sight by a swipe along the list; the list keeps where
  // it was left.
  game.DragAt(scroll ? Vec2{1500, 540} : Vec2{300, 540}, scroll ? Vec2{300, 540} : Vec2{1500, 540});
  game.Wait(1);
  game.Tap(Card(card, "ButtonPanel/btn_Go"));
}

// The level activity's card in the map chooser takes the player to its own map, whose main screen is the level
// activity's; its stamina is full there, and its world-map button leads home again.
TEST(ActivityLevel, TheChoosersActivityCardOpensTheActivitysMapWithItsStamina) {
  Playtest game({.dataFolder = Scheduled()});
  game.Start();
  CloseArrivalWindows(game);
  ASSERT_TRUE(GameServer::GetInstance().operationalActivities->Bundle(kTide));
  EXPECT_TRUE(Stamina().HasRecord(kTide)) << "made full when the activity started";

  GoByChooser(game, "UIHeroInstanceView/Panel/Content_RB/btn_WorldMap", Format("Activity{0}", kTide), true);
  game.WaitUntil("the activity's map", [] { return State() == GameConstants::GAME_STATE_ACTIVITYLEVEL; });
  game.Wait(2);
  EXPECT_TRUE(IsOpen(UIDefine::UIActivityMainView));
  EXPECT_FALSE(IsOpen(UIDefine::UIActivityMainNewView));
  EXPECT_GT(Stamina().WorkerPhysical(), 0);
  EXPECT_EQ(Stamina().WorkerPhysical(), Stamina().WorkerPhysicalUpperLimit());

  GoByChooser(game, "UIActivityMainView/Panel/RightDown/btn_WorldMap", "FirstHomeCard", false);
  game.WaitUntil("the new homeland", [] { return State() == GameConstants::GAME_STATE_HEROIC_INSTANCE; });
  EXPECT_EQ(Stamina().WorkerPhysicalUpperLimit(), 0) << "no activity is bound at home";
}

}  // namespace
}  // namespace fern
