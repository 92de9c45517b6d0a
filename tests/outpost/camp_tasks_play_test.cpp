#include <gtest/gtest.h>

#include "core/game_constants.h"
#include "core/game_server.h"
#include "core/states/game_control.h"
#include "outpost/outpost_proxy.h"
#include "outpost/outpost_task_control.h"
#include "persistence/player.h"
#include "playtest/playtest.h"
#include "progression/level_control.h"
#include "tests/support/daisy_dell.h"
#include "tests/support/views.h"
#include "ui/core/ui_define.h"
#include "ui/core/ui_manager.h"
#include "ui/core/ui_model.h"

namespace fern {
namespace {

using namespace GameConstants;

constexpr int kFirstPlan = 101;
constexpr int kFirstSprouts = 100;
constexpr int kPastDaisyDell = 202;

// The camp's first plan passes in the level that does its last task: the merges made on the way to Daisy Dell's win
// count, the plan moves on, and the level after Daisy Dell opens. Every camp task can be done before a win stops the
// counting.
TEST(CampTasksInPlay, WinningDaisyDellDoesTheFirstPlanAndOpensTheNextLevel) {
  Playtest game({.console = true});
  game.Start();
  game.Wait(1);
  const Player& player = *GameServer::GetInstance().player;
  LevelControl& levels = *player.levelControl;
  levels.RecordPass(kFirstSprouts, 3, 100, 30);
  const Ptr<OutpostProxy> outposts = PlayerHelper::outpost();
  ASSERT_EQ(outposts->GetPlanId(1), kFirstPlan);
  TaskList& tasks = PlayerHelper::outpostTask()->GetModels(1, kFirstPlan);
  ASSERT_GE(tasks.size(), 2u);
  tasks[0]->taskStuta = TaskStuta::Completed;  // the seedlings merged on an earlier visit
  ASSERT_EQ(tasks[1]->taskStuta, TaskStuta::Initiated);
  ASSERT_FALSE(levels.UnlockLogic().IsLevelUnlocked(kPastDaisyDell));

  outposts->currOutpostId = 1;  // as the camp's screen leaves it, before its level is chosen
  UIManager::GetInstance().Open(UIDefine::UILevelMsgView, Make<UILevelModel>(kDaisyDell));
  game.Wait(1);
  game.Tap("UILevelMsgView/btn_Begin");
  game.WaitUntil("the level", [] { return GameControl::GetCurrentStateId() == GAME_STATE_LEVEL; });
  game.Wait(2);
  WinDaisyDell(game);
  game.WaitUntil("the level is won", [] { return IsOpen(UIDefine::UILevelCompleteView); });

  EXPECT_EQ(tasks[1]->taskStuta, TaskStuta::Completed) << "owned " << tasks[1]->taskOwnedNum;
  EXPECT_GT(outposts->GetPlanId(1), kFirstPlan);
  game.Wait(2);
  EXPECT_TRUE(levels.UnlockLogic().IsLevelUnlocked(kPastDaisyDell));
}

}  // namespace
}  // namespace fern
