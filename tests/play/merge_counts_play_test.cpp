/*
 * Checks that a daily task and a starter task count merges alike, by playing a game on task tables
 * written for the purpose. MergeTasks supplies the tables, the popups of newly opened features are
 * cleared away, and then real drags and a bubble pop are played on free ground. Each check
 * compares the two task counts with those taken just before the action.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/game_constants.h"
#include "core/game_server.h"
#include "level/bubble_item.h"
#include "level/messages.h"
#include "map/global_grid.h"
#include "persistence/player.h"
#include "platform/app/files.h"
#include "playtest/playtest.h"
#include "specials/bubbles/messages.h"
#include "sprites/base_sprite.h"
#include "sprites/sprite_proxy.h"
#include "tasks/daily/daily_task_control.h"
#include "tasks/newbie/newbie_task_control.h"
#include "tests/support/map_queries.h"
#include "ui/core/ui_define.h"
#include "ui/core/ui_manager.h"

namespace fern {
namespace {

using namespace GameConstants;

constexpr int kSeedling = 20101;
constexpr int kSprig = 20102;
constexpr int kBubble = 1;

// A day whose task is to merge, and a starter chain whose first task is to merge, both open from the start.
std::filesystem::path MergeTasks() {
  const std::filesystem::path folder = platform::Files::MakeTemporaryFolder();
  platform::Files::Write(folder / "tables/table_system_open/tasks.csv", "id,OpenExpression\n105,0\n218,0\n");
  platform::Files::Write(folder / "tables/table_baseconfig/tasks.csv",
                         "id,Parameter1\n121,2\n205,-1\n206,-1\n532,\"\"\n");
  // Task 20002 here and starter task 30002 below have the same TaskAim, 9, which is why one merge
  // should move both. The test finds them by these ids, so the ids in the tables and in the two
  // readers must change together.
  platform::Files::Write(folder / "tables/table_task_everyday/tasks.csv",
                         "id,Fixed,Sort,TaskAim,TaskAimPara2,TaskAimPara3,TaskAimPara4,TaskTipsKey,BubbleTipsKey\n"
                         "20001,1,99,10004,-1,-1,1,每日任务20001,每日任务20001\n"
                         "20002,1,1,9,-1,-1,50,每日任务20002,每日任务20002\n");
  platform::Files::Write(folder / "tables/table_task_newbietask/tasks.csv",
                         "id,TaskSwPara1,TaskAim,TaskAimPara4,TaskdecKey,TaskTipsKey\n"
                         "30002,1,9,50,新手任务30002,新手任务说明30002\n");
  return folder;
}

// Gives -1 when the task is not in today's list, so that the check for 0 at the start tells a
// missing task from one that has counted nothing yet.
int DailyMerges() {
  for (const Ptr<TaskModel>& task : GameServer::GetInstance().player->dailyTaskControl->RunTimeData().taskDatas) {
    if (task->taskId == "20002") return task->taskOwnedNum;
  }
  return -1;
}

// Reads stage 1 of the chain; a missing stage and a missing task both give -1, as for the daily
// count.
int StarterMerges() {
  const auto* stage = GameServer::GetInstance().player->newbieTaskControl->GetTaskModels(1);
  if (!stage) return -1;
  for (const Ptr<TaskModel>& task : *stage) {
    if (task->taskId == "30002") return task->taskOwnedNum;
  }
  return -1;
}

// The popups may come one after another, so it looks four times, 1.5 seconds apart, and taps only
// if one is open. An open popup would otherwise take the taps and drags meant for the map.
void PutAwayTheFeaturesPopups(Playtest& game) {
  for (int popup = 0; popup < 4; ++popup) {
    game.Wait(1.5f);
    if (UIManager::GetInstance().PanelIsOpen(UIDefine::UISystemOpenIconFlyView)) game.Tap("UISystemOpenIconFlyView/BG");
  }
  game.Wait(2);
}

// The day's merge task and the starter merge task count the same thing: each merge once, however many articles it
// takes, for a merge is one event whatever its group (five make two of the next, and still count one); a bubble that
// pops into goods merges nothing.
TEST(MergeCounts, TheDailyAndTheStarterTasksCountEachMergeOnceAndNoBubblePop) {
  Playtest game({.content = MergeTasks()});
  game.Start();
  PutAwayTheFeaturesPopups(game);
  ASSERT_TRUE(GameServer::GetInstance().player->dailyTaskControl->RunTimeData().isOpen);
  ASSERT_EQ(DailyMerges(), 0);
  ASSERT_EQ(StarterMerges(), 0) << "the starter chain is open with its merge task";

  // Along a free row: what stands where, and the drag, by places in the row.
  struct Step {
    std::string_view what;
    std::vector<int> seedlings;
    int from, to;
    int merges;
  };
  // Places count from the start of the row. In "three", the seedling at 3 is dropped on the one at
  // 1, and the gap at 2 keeps it apart from the pair until then; in "five", the one at 5 goes onto
  // the one at 3 across the gap at 4.
  const Step steps[] = {
      {"three", {0, 1, 3}, 3, 1, 1},
      {"five", {0, 1, 2, 3, 5}, 5, 3, 1},
  };
  for (const Step& step : steps) {
    const int daily = DailyMerges();
    const int starter = StarterMerges();
    // Six cells cover places 0 to 5. The row is looked up anew for each step, since what the last
    // merge made still stands on the map.
    const std::optional<Cell> row = FreeRowStart(6);
    ASSERT_TRUE(row) << step.what;
    const auto at = [&](int place) { return *row + Cell(place, 0); };
    for (const int place : step.seedlings) game.Put(kSeedling, at(place));
    game.Wait(2);
    game.Drag(at(step.from), at(step.to));
    game.Wait(4);
    // Only the growth within this step is compared, so the second step also expects 1 and not the
    // running total of 2.
    EXPECT_EQ(DailyMerges() - daily, step.merges) << step.what;
    EXPECT_EQ(StarterMerges() - starter, step.merges) << step.what;
  }

  const int daily = DailyMerges();
  const int starter = StarterMerges();
  // Three of one kind, as many as a merge takes, so goods that were wrongly counted as a merge
  // would show.
  const std::vector<BubbleItem> sprigs(
      3, {.tableId = kSprig, .count = 1, .itemType = GAMEOBJECT_SPRITE_ARTICLE, .articleState = 1});
  // The map may hold bubbles already, so the drop is checked as one more than before.
  const int bubbles = CountOf(kBubble);
  const Cell cell = FreeRowStart(1);
  Notify(MSG_DROP_BUBBLE_ITEM, kBubble, sprigs, GlobalGrid::ConvertCellToWorld(cell));
  game.Wait(1);
  ASSERT_EQ(CountOf(kBubble), bubbles + 1);
  Ptr<BaseSprite> bubble;
  for (const Ptr<BaseSprite>& each : GameServer::GetInstance().spriteProxy->GetSprites<BaseSprite>(kBubble)) {
    // Takes the bubble nearest to the drop point, as it need not rest exactly there and others may
    // be about. The count checked above ensures that there is one to find.
    if (!bubble || glm::distance(each->Position(), GlobalGrid::ConvertCellToWorld(cell)) <
                       glm::distance(bubble->Position(), GlobalGrid::ConvertCellToWorld(cell)))
      bubble = each;
  }
  // The tap goes to the cell where the bubble is now, not to the one it was dropped at.
  game.Tap(GlobalGrid::ConvertWorldToCell(bubble->Position()));
  game.Wait(4);
  // Without this check the two below would pass even if the tap had missed the bubble.
  EXPECT_EQ(CountOf(kBubble), bubbles) << "popped";
  EXPECT_EQ(DailyMerges(), daily) << "a bubble pop";
  EXPECT_EQ(StarterMerges(), starter) << "a bubble pop";
}

}  // namespace
}  // namespace fern
