#include <gmock/gmock.h>

#include <filesystem>
#include <functional>
#include <vector>

#include "core/game_server.h"
#include "hud/core/hud_type.h"
#include "map/messages.h"
#include "merge/normal_article.h"
#include "merge/normal_article_data.h"
#include "platform/app/files.h"
#include "playtest/playtest.h"
#include "sprites/sprite_proxy.h"
#include "tests/support/another_run.h"
#include "tests/support/game_time.h"
#include "tests/support/homestead_kinds.h"
#include "tests/support/map_queries.h"
#include "tests/support/widgets_on_map.h"
#include "ui/core/ui_manager.h"

namespace fern {
namespace {

using namespace homestead;

// The meadow's hatchling, and free ground beside the rest hut.
const Cell kHatchlingCell{-4, 1};
const Cell kFrameCell{1, 1};
const Cell kBushCell{-1, 1};
const Cell kPlotCell{-1, -1};
const Cell kRedWorkerCell{1, 0};

// The front shore's house frame and berry bush.
constexpr int kFrame = 60201;
constexpr int kBush = 60202;
constexpr int kBerries = 60203;

constexpr char kNewTask[] = "UINewHomeCreateTaskView";
constexpr char kTaskDone[] = "UINewHomeCompleteTaskView";
bool Open(std::string_view view) { return UIManager::GetInstance().PanelIsOpen(view); }

int Helpers() { return static_cast<int>(GameServer::GetInstance().spriteProxy->GetAllCharacter().size()); }

// The helper that the meadow's hatchling brings goes by itself to a house frame and builds it into a cottage, then
// picks a berry bush. A cottage plot that a worker of the pool builds is hurried by a red worker dropped on it.
TEST(HomesteadHelpers, AHatchedHelperBuildsAFrameAndPicksABushAndARedWorkerHurriesABuild) {
  Playtest game;
  game.Start();
  game.Wait(2);

  const int helpers = Helpers();
  game.Tap(kHatchlingCell);
  ASSERT_TRUE(ComesWithin(game, 10, [&] { return Helpers() > helpers; })) << "the hatchling brings a helper";

  game.Put(kFrame, kFrameCell);
  EXPECT_TRUE(ComesWithin(game, 60, [] { return TableIdAt(kFrameCell) == kCottage; }))
      << "the helper builds the frame into a cottage";

  game.Put(kBush, kBushCell);
  EXPECT_TRUE(ComesWithin(game, 60, [] { return CountOf(kBerries) > 0; })) << "the helper picks berries";

  game.Put(kPlot, kPlotCell);
  game.Wait(1);
  TapWidget(game, kPlotCell, HUDType::BuildingPanel_Heroic, "part_1/btn_Send");
  game.Wait(2);
  ASSERT_EQ(ArticleAt(kPlotCell)->ArticleData().buildNoBindStatus, 2);
  const float left = ArticleAt(kPlotCell)->ArticleData().buildNoBindLeftTime;
  game.Put(kRedWorker, kRedWorkerCell);
  game.Drag(kRedWorkerCell, kPlotCell);
  EXPECT_TRUE(ComesWithin(game, 5, [] { return TableIdAt(kPlotCell) == kCottage; }))
      << "the red worker's seconds finish the build";
  // The worker comes back with what the plot did not need, give or take the seconds that passed while it was carried.
  const std::vector<Ptr<NormalArticle>> workers =
      GameServer::GetInstance().spriteProxy->GetSprites<NormalArticle>(kRedWorker);
  ASSERT_EQ(workers.size(), 1u);
  EXPECT_NEAR(workers[0]->ArticleData().buildNoBindFFWorkerTime, 300 - left, 4);
}

const Cell kShoreFrameCell{1, -9};

// Taps the tasks' windows away, as a player would: while one is up the island stands still.
void TapTheTasksWindowsAway(Playtest& game) {
  for (int popup = 0; popup < 5 && (Open(kNewTask) || Open(kTaskDone)); ++popup) {
    game.Wait(1.5f);
    game.Tap(std::string(Open(kNewTask) ? kNewTask : kTaskDone) + "/BG");
    game.Wait(1);
  }
}

// A hatched helper, and the front shore open with its own house frame on it.
void OpenTheFrontShoreWithAHelper(Playtest& game) {
  game.Wait(2);
  const int helpers = Helpers();
  game.Tap(kHatchlingCell);
  ASSERT_TRUE(ComesWithin(game, 10, [&] { return Helpers() > helpers; })) << "the hatchling brings a helper";
  Notify(MSG_MAP_GROUP_UNLOCK, 1);
  game.Wait(2);
  ASSERT_EQ(TableIdAt(kShoreFrameCell), kFrame);
  TapTheTasksWindowsAway(game);
}

bool TheShoresFrameIsACottage(Playtest& game) {
  return ComesWithin(game, 120, [&] {
    if (Open(kTaskDone)) game.Tap(std::string(kTaskDone) + "/BG");
    return TableIdAt(kShoreFrameCell) == kCottage && CountOf(kFrame) == 0;
  });
}

// The front shore's own frame, which stands there from the start, is built into a cottage as one put on the meadow
// is. The frame's task is done the moment it is finished, and its window holds the island; once it is tapped away the
// frame gives way to the cottage. A player who quit while that window was up finds the cottage on the next start.
TEST(HomesteadHelpers, TheFrontShoresFrameBecomesACottageOnceItsOpen) {
  Playtest game;
  game.Start();
  OpenTheFrontShoreWithAHelper(game);
  EXPECT_TRUE(TheShoresFrameIsACottage(game)) << "the frame is at " << TableIdAt(kShoreFrameCell);
}

TEST(HomesteadHelpers, AFrameFinishedJustBeforeThePlayerQuitGivesItsCottageAfterARestart) {
  const std::filesystem::path folder = platform::Files::MakeTemporaryFolder();
  InAnotherRun([&] {
    Playtest game({.dataFolder = folder});
    game.Start();
    OpenTheFrontShoreWithAHelper(game);
    ASSERT_TRUE(ComesWithin(game, 120, [] { return Open(kTaskDone); })) << "the frame is finished";
    ASSERT_LE(ArticleAt(kShoreFrameCell)->ArticleData().buildLeftTime, 0);
    ASSERT_EQ(TableIdAt(kShoreFrameCell), kFrame) << "quit with the finished frame still standing";
  });

  Playtest game({.dataFolder = folder});
  game.Start();
  game.Wait(2);
  TapTheTasksWindowsAway(game);
  EXPECT_TRUE(TheShoresFrameIsACottage(game)) << "the frame is at " << TableIdAt(kShoreFrameCell);
}

// A frame that the helper is half way through when the player quits is neither started again nor lost: after a
// restart the helper comes back to it and finishes the rest.
TEST(HomesteadHelpers, AFrameHalfBuiltWhenThePlayerQuitsIsFinishedAfterARestart) {
  const std::filesystem::path folder = platform::Files::MakeTemporaryFolder();
  InAnotherRun([&] {
    Playtest game({.dataFolder = folder});
    game.Start();
    game.Wait(2);
    game.Tap(kHatchlingCell);
    game.Put(kFrame, kFrameCell);
    ASSERT_TRUE(ComesWithin(game, 60, [] { return ArticleAt(kFrameCell)->ArticleData().buildLeftTime < 6; }))
        << "the helper is at work";
  });

  Playtest game({.dataFolder = folder});
  game.Start();
  game.Wait(1);
  ASSERT_EQ(TableIdAt(kFrameCell), kFrame);
  const float left = ArticleAt(kFrameCell)->ArticleData().buildLeftTime;
  EXPECT_GT(left, 0);
  EXPECT_LT(left, 6);
  EXPECT_TRUE(ComesWithin(game, 60, [] { return TableIdAt(kFrameCell) == kCottage; })) << "the helper finishes it";
}

}  // namespace
}  // namespace fern
