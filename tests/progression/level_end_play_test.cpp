#include <gtest/gtest.h>

#include <string>

#include "core/game_constants.h"
#include "core/game_server.h"
#include "core/states/game_control.h"
#include "core/time/time_helper.h"
#include "outpost/outpost_proxy.h"
#include "persistence/player.h"
#include "playtest/playtest.h"
#include "progression/level_control.h"
#include "ranking/level_activity_control.h"
#include "tests/outpost/outpost_journey.h"
#include "tests/support/daisy_dell.h"
#include "tests/support/views.h"
#include "ui/core/ui_define.h"
#include "ui/core/ui_manager.h"
#include "ui/core/ui_model.h"

namespace fern {
namespace {

using namespace GameConstants;

constexpr char kThisTime[] = "UILevelCompleteView/Panel/CompletePanel/btn_ThisIntegral/text_Num";
constexpr char kBestTime[] = "UILevelCompleteView/Panel/CompletePanel/btn_MaxIntegral/text_Num";

// The first win of a level, played as a player plays it: the run's time counts up to the time that the win records
// as the level's best, and the best shown is that same time.
TEST(LevelEndInPlay, AFirstWinShowsItsOwnTimeAsTheBest) {
  Playtest game({.console = true});
  game.Start();
  game.Wait(1);
  Player& player = *GameServer::GetInstance().player;
  player.levelControl->RecordPass(100, 3, 100, 30);  // which opens Daisy Dell
  ASSERT_EQ(player.levelActivityControl->GetMinUseTime(kDaisyDell), 0);
  PlayerHelper::outpost()->currOutpostId = 1;
  UIManager::GetInstance().Open(UIDefine::UILevelMsgView, Make<UILevelModel>(kDaisyDell));
  game.Wait(1);
  game.Tap("UILevelMsgView/btn_Begin");
  game.WaitUntil("the level", [] { return GameControl::GetCurrentStateId() == GAME_STATE_LEVEL; });
  game.Wait(2.5f);
  WinDaisyDell(game);
  game.WaitUntil("the level is won", [] { return IsOpen(UIDefine::UILevelCompleteView); });
  CloseTheNewFind(game);
  game.Wait(4);

  const float best = player.levelActivityControl->GetMinUseTime(kDaisyDell);
  ASSERT_GT(best, 5);
  const std::string recorded = TimeHelper::GetNotHourTimeFormat(static_cast<int>(best));
  EXPECT_EQ(TextAt(game, kThisTime), recorded);
  EXPECT_EQ(TextAt(game, kBestTime), recorded);
}

}  // namespace
}  // namespace fern
