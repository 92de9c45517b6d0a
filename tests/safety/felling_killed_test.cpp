// A felling's last goods taken from the mark over it: the driftwood heap on the tide pools, whose shell holds ten of
// the tide's points and then a starfish, and the old pine on the new homeland, whose second felling leaves a stump.
// Killed as the last goods are taken, or half a second on, before play has rested, the next start shows what the
// player saw: no heap standing again with a mark over it, what it gave held once, and what it leaves in its place.
#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "activities/operational_activities.h"
#include "articles/work/messages.h"
#include "base/format.h"
#include "core/bus/subscriptions.h"
#include "core/game_constants.h"
#include "core/game_server.h"
#include "core/states/game_control.h"
#include "hud/core/hud_type.h"
#include "merge/normal_article.h"
#include "merge/normal_article_data.h"
#include "platform/app/files.h"
#include "playtest/playtest.h"
#include "shop/grant_save.h"
#include "tests/support/another_run.h"
#include "tests/support/homestead_kinds.h"
#include "tests/support/map_queries.h"
#include "tests/support/views.h"
#include "tests/support/widgets_on_map.h"
#include "ui/core/ui_define.h"
#include "ui/core/ui_manager.h"

namespace fern {
namespace {

namespace fs = std::filesystem;
using namespace GameConstants;
using namespace homestead;

constexpr int kTide = 3101;
constexpr int kDriftwood = 50401;
constexpr int kStarfish = 50202;
const Cell kHeap{2, -5};
const Cell kPineCell{-3, 0};                      // where the shipped island has its old pine
constexpr int64_t kFirstMorning = 1'767'607'200;  // when a play test's clock begins
constexpr int kHour = 3600;

enum class Where { TidePools, HomeIsland };
// As the last goods are taken, with a save point that falls on that frame, so that the disk holds the heap felled out
// and not yet gone; and half a second on, before play has rested, with the heap gone.
enum class Moment { AsTheLastGoodsAreTaken, HalfASecondOn };

struct Case {
  Where where;
  Moment moment;
};

bool IsOpen(std::string_view view) { return UIManager::GetInstance().PanelIsOpen(view); }
int State() { return GameControl::GetCurrentStateId(); }

// The tide pools running from just before the clock begins, for a week.
fs::path TheTidesFolder() {
  const fs::path folder = platform::Files::MakeTemporaryFolder();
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
  platform::Files::MakeFolder(folder / "services");
  platform::Files::Write(folder / "services" / "activities.json", nlohmann::json{{"activities", activities}}.dump());
  return folder;
}

int TidePoints() {
  const Ptr<ActivityBundle> tide = GameServer::GetInstance().operationalActivities->Bundle(kTide);
  return tide && tide->ActivityData ? tide->ActivityData->activityScore : -1;
}

// Puts away the task cards and the activity's start window, as a player taps them away.
void PutAwayPopups(Playtest& game) {
  for (int round = 0; round < 8; ++round) {
    game.Wait(1.5f);
    bool any = false;
    for (const char* popup : {UIDefine::UINewHomeCompleteTaskView, UIDefine::UINewHomeCreateTaskView}) {
      if (!IsOpen(popup)) continue;
      any = true;
      game.Tap(std::string(popup) + "/BG");
      game.Wait(1);
    }
    if (IsOpen(UIDefine::UIActivityStartView)) {
      any = true;
      game.Tap("UIActivityStartView/CodeControl/Close");
      game.WaitUntil("the start window closes", [] { return !IsOpen(UIDefine::UIActivityStartView); });
    }
    if (!any) return;
  }
}

// Starts the game and goes to the tide pools by the map chooser, unless it opened there.
void StartOnThePools(Playtest& game) {
  game.Start();
  PutAwayPopups(game);
  if (State() != GAME_STATE_ACTIVITYLEVEL) {
    game.Tap("UIHeroInstanceView/Panel/Content_RB/btn_WorldMap");
    WaitForView(game, UIDefine::UIEntranceView);
    game.Wait(1);
    // The activities' cards follow the home maps', and come into sight by a swipe along the list.
    game.DragAt({1500, 540}, {300, 540});
    game.Wait(1);
    game.Tap(
        Format("UIEntranceView/Panel/CardPanel/Scroll View/Viewport/Content/Activity{0}/Bg/ButtonPanel/btn_Go", kTide));
    game.WaitUntil("the tide pools", [] { return State() == GAME_STATE_ACTIVITYLEVEL; });
  }
  game.Wait(2);
  PutAwayPopups(game);
}

bool MarkShows(Cell cell) { return WidgetShowing(cell, HUDType::IconMark_Heroic); }

// The felling's panel over the heap, and its button.
void Fell(Playtest& game, Cell cell) {
  game.Tap(cell);
  game.Wait(0.5f);
  TapWidget(game, cell, HUDType::FellingPanel_Heroic, "btn_Harvest");
}

// Fells the heap up to its last goods, then taps them from its mark and notes what the player then holds; dies at the
// moment.
void PlayAndDie(Playtest& game, const Case& at, const fs::path& kept) {
  nlohmann::json noted;
  if (at.where == Where::TidePools) {
    StartOnThePools(game);
    noted["heaps"] = LivingCountOf(kDriftwood);
    game.Put(kDriftwood, kHeap);
    game.Wait(1);
    Fell(game, kHeap);
    game.WaitUntil("the shell over the heap", [] { return MarkShows(kHeap); }, 30);
    game.Wait(1);
    noted["points"] = TidePoints() + 10;
    noted["starfish"] = LivingCountOf(kStarfish) + 1;
  } else {
    game.Start();
    PutAwayPopups(game);
    Fell(game, kPineCell);
    game.Wait(61);
    TapWidget(game, kPineCell, HUDType::IconMark_Heroic, "");  // the first felling's timber
    PutAwayPopups(game);
    Fell(game, kPineCell);
    game.Wait(91);
    game.WaitUntil("the mark over the pine", [] { return MarkShows(kPineCell); }, 10);
    noted["timber"] = LivingCountOf(kTimber) + 2;
    noted["gold"] = Coins(GAMEOBJECT_FIGURE_HEROIC_GOLD_COUNT) + 8;
  }
  const Cell cell = at.where == Where::TidePools ? kHeap : kPineCell;
  const int heap = at.where == Where::TidePools ? kDriftwood : kPine;
  const int heapId = ArticleAt(cell) ? ArticleAt(cell)->SpriteID() : -1;
  Object listener;
  Subscriptions subscriptions;
  if (at.moment == Moment::AsTheLastGoodsAreTaken) {
    subscriptions.Add(MSG_LOP_EXIT_LOPPING_DONE_STATUS,
                      {&listener, [&](int id) {
                         if (id != heapId || ArticleAt(cell)->ArticleData().lopTimes > 0 || !SaveGrantNow()) return;
                         if (platform::Files::Write(kept, noted.dump())) raise(SIGKILL);
                       }});
  }
  // The goods, from the mark, until the last of them.
  const auto lastTaken = [&] {
    const Ptr<NormalArticle> article = ArticleAt(cell);
    return !article || article->TableID() != heap || article->ArticleData().lopTimes == 0;
  };
  for (int tap = 0; !lastTaken(); ++tap) {
    if (tap == 4) return;
    if (tap > 0) game.WaitUntil("the mark over the heap again", [&] { return MarkShows(cell); }, 10);
    const std::optional<Vec2> mark = WidgetPoint(cell, HUDType::IconMark_Heroic, "");
    if (!mark) return;
    game.TapAt(*mark);
    game.Frames(1);
  }
  if (at.moment == Moment::AsTheLastGoodsAreTaken) return;  // the save point failed
  game.Wait(0.5f);
  if (!platform::Files::Write(kept, noted.dump())) return;
  raise(SIGKILL);
}

class FellingKilled : public testing::TestWithParam<Case> {};

TEST_P(FellingKilled, TheNextStartShowsTheHeapAsThePlayerLeftIt) {
  const Case at = GetParam();
  const fs::path folder = at.where == Where::TidePools ? TheTidesFolder() : platform::Files::MakeTemporaryFolder();
  const fs::path kept = folder / "noted.json";
  KilledIn([&] {
    Playtest game({.dataFolder = folder});
    PlayAndDie(game, at, kept);
  });
  const nlohmann::json noted = nlohmann::json::parse(platform::Files::Read(kept).value_or("{}"), nullptr, false);
  ASSERT_TRUE(noted.is_object() && !noted.empty()) << "the run was killed before the last tap";
  InAnotherRun([&] {
    Playtest game({.dataFolder = folder});
    if (at.where == Where::TidePools) {
      StartOnThePools(game);
      game.Wait(2);
      EXPECT_NE(TableIdAt(kHeap), kDriftwood) << "the heap stands again";
      EXPECT_FALSE(MarkShows(kHeap));
      EXPECT_EQ(LivingCountOf(kDriftwood), noted["heaps"].get<int>());
      EXPECT_EQ(TidePoints(), noted["points"].get<int>()) << "the shell's points, once";
      EXPECT_EQ(LivingCountOf(kStarfish), noted["starfish"].get<int>()) << "the starfish, once";
    } else {
      game.Start();
      game.Wait(3);
      EXPECT_EQ(TableIdAt(kPineCell), kStump) << "the pine's stump, where it stood";
      EXPECT_FALSE(MarkShows(kPineCell));
      EXPECT_EQ(LivingCountOf(kPine), 0);
      EXPECT_EQ(LivingCountOf(kTimber), noted["timber"].get<int>()) << "the second felling's timber, once";
      EXPECT_EQ(Coins(GAMEOBJECT_FIGURE_HEROIC_GOLD_COUNT), noted["gold"].get<int>());
    }
  });
}

INSTANTIATE_TEST_SUITE_P(Moments, FellingKilled,
                         testing::Values(Case{Where::TidePools, Moment::AsTheLastGoodsAreTaken},
                                         Case{Where::TidePools, Moment::HalfASecondOn},
                                         Case{Where::HomeIsland, Moment::AsTheLastGoodsAreTaken},
                                         Case{Where::HomeIsland, Moment::HalfASecondOn}),
                         [](const testing::TestParamInfo<Case>& info) {
                           const std::string where = info.param.where == Where::TidePools ? "TidePools" : "HomeIsland";
                           return where + (info.param.moment == Moment::AsTheLastGoodsAreTaken
                                               ? "AsTheLastGoodsAreTaken"
                                               : "HalfASecondOn");
                         });

}  // namespace
}  // namespace fern
