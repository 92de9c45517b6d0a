/*
 * Drives one level to its third win and follows the reward that this win earns. Two wins are
 * written straight into the level record and the third is played through the interface, so the
 * game's own win handling has to raise the reward. The test then watches a flag on the player's
 * world map control: up after the win, down once the outpost's screen has shown the popup.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "core/game_constants.h"
#include "core/game_server.h"
#include "core/states/game_control.h"
#include "outpost/outpost_proxy.h"
#include "outpost/world_map_control.h"
#include "persistence/player.h"
#include "playtest/playtest.h"
#include "progression/level_control.h"
#include "tests/outpost/outpost_journey.h"
#include "tests/support/daisy_dell.h"
#include "tests/support/map_queries.h"
#include "ui/core/ui_define.h"
#include "ui/core/ui_manager.h"
#include "ui/core/ui_model.h"

namespace fern {
namespace {

using namespace GameConstants;

constexpr int kFirstRepeatedReward = 20104;

// The third win of an outpost's level earns its first repeated-clear reward: the next time the outpost's screen opens
// it shows the reward, which waits in the homeland's mailbox, once.
TEST(RepeatedClearInPlay, TheThirdWinOfALevelShowsItsRewardOnTheOutpostsScreenAndMailsItOnce) {
  Playtest game({.console = true});
  game.Start();
  game.Wait(1);
  const Player& player = *GameServer::GetInstance().player;
  // These two passes bring the count to 2, so the win played below makes it 3.
  player.levelControl->RecordPass(kDaisyDell, 3, 100, 30);
  player.levelControl->RecordPass(kDaisyDell, 3, 100, 30);

  UIManager::GetInstance().Open(UIDefine::UILevelMsgView, Make<UILevelModel>(kDaisyDell));
  game.Wait(1);
  game.Tap("UILevelMsgView/btn_Begin");
  game.WaitUntil("the level", [] { return GameControl::GetCurrentStateId() == GAME_STATE_LEVEL; });
  game.Wait(2);
  WinDaisyDell(game);
  game.WaitUntil("the level is won", [] { return IsOpen(UIDefine::UILevelCompleteView); });
  game.Wait(3);
  CloseTheNewFind(game);
  game.Tap("UILevelCompleteView/Panel");
  game.WaitUntil("the new homeland", [] { return GameControl::GetCurrentStateId() == GAME_STATE_HEROIC_INSTANCE; });
  EXPECT_EQ(player.levelControl->GetLevelPassCount(kDaisyDell), 3);
  // Checked before the outpost opens, because showing the reward lowers the flag.
  EXPECT_TRUE(player.worldMap->IsHaveRewardForRepeated);
  EXPECT_EQ(PlayerHelper::outpost()->ChapterData(1)->FinalCompleteLevelId, kDaisyDell);
  game.Wait(2);

  OpenTheFirstOutpost(game);
  game.WaitUntil("the repeated-clear reward", [] { return IsOpen(UIDefine::UIRewardForRepeatedView); });
  EXPECT_FALSE(player.worldMap->IsHaveRewardForRepeated);
  // The mail is read while the popup is still open, so the reward must arrive without the tap on
  // its button.
  const std::vector<int> mailed = TakeTheMail(HomeLandLevelID);
  // Counting fails on a missing reward (0) and a doubled one (2), while other mail is ignored.
  EXPECT_EQ(std::ranges::count(mailed, kFirstRepeatedReward), 1);
  game.Tap("UIRewardForRepeatedView/Panel/img_Bg/btn_Ok");
  game.WaitUntil("the popup closed", [] { return !IsOpen(UIDefine::UIRewardForRepeatedView); });
}

}  // namespace
}  // namespace fern
