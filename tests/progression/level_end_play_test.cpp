#include <gtest/gtest.h>

#include <string>

#include "core/game_constants.h"
#include "core/game_server.h"
#include "core/states/game_control.h"
#include "core/time/time_helper.h"
#include "outpost/outpost_proxy.h"
#include "persistence/player.h"
#include "platform/scene/node.h"
#include "platform/widgets/text.h"
#include "playtest/playtest.h"
#include "progression/level_control.h"
#include "ranking/level_activity_control.h"
#include "tests/outpost/outpost_journey.h"
#include "tests/support/daisy_dell.h"
#include "tests/support/views.h"
#include "ui/core/ui_base_view.h"
#include "ui/core/ui_define.h"
#include "ui/core/ui_manager.h"
#include "ui/core/ui_model.h"

namespace fern {
namespace {

using namespace GameConstants;

constexpr char kThisTime[] = "UILevelCompleteView/Panel/CompletePanel/btn_ThisIntegral/text_Num";
constexpr char kBestTime[] = "UILevelCompleteView/Panel/CompletePanel/btn_MaxIntegral/text_Num";

// Plays Daisy Dell from its popup to its win, as a player plays it, and leaves the complete screen open.
void WinDaisyDellFirstTime(Playtest& game) {
  game.Start();
  game.Wait(1);
  Player& player = *GameServer::GetInstance().player;
  player.levelControl->RecordPass(100, 3, 100, 30);  // which opens Daisy Dell
  ASSERT_EQ(player.levelControl->Data().GetLevelData(kDaisyDell).PassCountMinTime, 0);
  PlayerHelper::outpost()->currOutpostId = 1;
  UIManager::GetInstance().Open(UIDefine::UILevelMsgView, Make<UILevelModel>(kDaisyDell));
  game.Wait(1);
  game.Tap("UILevelMsgView/btn_Begin");
  game.WaitUntil("the level", [] { return GameControl::GetCurrentStateId() == GAME_STATE_LEVEL; });
  game.Wait(2.5f);
  WinDaisyDell(game);
  game.WaitUntil("the level is won", [] { return IsOpen(UIDefine::UILevelCompleteView); });
}

// The best time that the win recorded in the level's progress (the level is none of the race's), as the screen writes
// it.
std::string Recorded() {
  const float best = GameServer::GetInstance().player->levelControl->Data().GetLevelData(kDaisyDell).PassCountMinTime;
  EXPECT_EQ(GameServer::GetInstance().player->levelActivityControl->GetMinUseTime(kDaisyDell), 0);
  EXPECT_GT(best, 5);
  return TimeHelper::GetNotHourTimeFormat(static_cast<int>(best));
}

// The first win of a level, played as a player plays it: the run's time counts up to the time that the win records
// as the level's best, and the best shown is that same time.
TEST(LevelEndInPlay, AFirstWinShowsItsOwnTimeAsTheBest) {
  Playtest game({.console = true});
  WinDaisyDellFirstTime(game);
  CloseTheNewFind(game);
  game.Wait(4);
  const std::string recorded = Recorded();
  EXPECT_EQ(TextAt(game, kThisTime), recorded);
  EXPECT_EQ(TextAt(game, kBestTime), recorded);
}

// A window over the complete screen while its time counts up: the count still ends on the recorded time, by the time
// the player sees the screen again.
void AWindowOverTheCompleteScreen(std::string_view over) {
  Playtest game({.console = true});
  WinDaisyDellFirstTime(game);
  CloseTheNewFind(game);
  game.Frames(10);  // the count-up is under way
  UIManager::GetInstance().Open(over);
  game.Wait(3);
  ASSERT_TRUE(IsOpen(over));
  UIManager::GetInstance().Close(over);
  game.Wait(1);
  const std::string recorded = Recorded();
  EXPECT_EQ(TextAt(game, kThisTime), recorded);
  EXPECT_EQ(TextAt(game, kBestTime), recorded);
}

// The settings hold the game's time while they are open.
TEST(LevelEndInPlay, TheSettingsOverTheCompleteScreenLeaveItsCountEndingOnTheRecordedTime) {
  AWindowOverTheCompleteScreen(UIDefine::UISettingView);
}

TEST(LevelEndInPlay, TheShopOverTheCompleteScreenLeavesItsCountEndingOnTheRecordedTime) {
  AWindowOverTheCompleteScreen(UIDefine::UIShopView_new);
}

// The run's time counts up once the screen has opened, never past the recorded time, and stands on it within 1.18
// seconds. A picture taken meanwhile shows a time short of the best: the count lingers a second short of its end.
TEST(LevelEndInPlay, TheCountUpEndsOnTheRecordedTimeWithinItsSecondAndAFifth) {
  Playtest game({.console = true});
  WinDaisyDellFirstTime(game);
  const Ptr<UIBaseView> view = UIManager::GetInstance().GetPanelView(UIDefine::UILevelCompleteView);
  const Ref<platform::Node> shown = view->Root()->Find("Panel/CompletePanel/btn_ThisIntegral/text_Num");
  ASSERT_TRUE(shown);
  const auto text = [&] { return shown->GetComponent<platform::Text>()->GetText(); };
  const std::string recorded = Recorded();
  game.WaitUntil("the screen has opened", [&] { return view->animationState == UIBaseView::AnimationState::None; });
  int frames = 0;
  for (; text() != recorded && frames < 60; ++frames) {
    EXPECT_LT(text(), recorded) << "frame " << frames;
    game.Frames(1);
  }
  EXPECT_EQ(text(), recorded);
  EXPECT_LE(frames, 36) << "1.18 seconds at 30 frames a second";
  game.Wait(2);
  EXPECT_EQ(text(), recorded) << "and stays there";
  EXPECT_EQ(TextAt(game, kBestTime), recorded);
}

}  // namespace
}  // namespace fern
