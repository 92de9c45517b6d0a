#include <gtest/gtest.h>
#include <signal.h>

#include <filesystem>

#include <iostream>
#include "core/bus/subscriptions.h"
#include "homeland/messages.h"
#include "hud/messages.h"
#include "sprites/animation/animation_helper.h"

#include <string>
#include <vector>

#include "ads_analytics/obtain_path.h"
#include "base/errors.h"
#include "base/format.h"
#include "core/game_constants.h"
#include "core/game_server.h"
#include "core/score/rewarded_score_system.h"
#include "core/score/score_system_control.h"
#include "core/states/game_control.h"
#include "homeland/renovation/game_renovation.h"
#include "homeland/renovation/renovation_entity.h"
#include "homeland/renovation/renovation_persist_controller.h"
#include "homeland/renovation/renovation_task_control.h"
#include "homeland/renovation/schedule_data_controller.h"
#include "homeland/renovation/sprites/renovation_article_sprite.h"
#include "homeland/renovation/sprites/renovation_biology_sprite.h"
#include "homeland/renovation/sprites/renovation_sprite_states.h"
#include "outpost/signal_type.h"
#include "persistence/levels/level_cache_manager.h"
#include "persistence/player.h"
#include "persistence/player/coin_helper.h"
#include "persistence/player/coin_proxy.h"
#include "persistence/player/coin_type.h"
#include "platform/app/files.h"
#include "platform/draw/camera.h"
#include "platform/input/input.h"
#include "platform/scene/node.h"
#include "playtest/playtest.h"
#include "sprites/renovation/sprite_helper_proxy.h"
#include "tests/support/another_run.h"
#include "tests/support/views.h"
#include "ui/core/ui_define.h"
#include "ui/core/ui_manager.h"

namespace fern {
namespace {

using namespace GameConstants;

constexpr char kWorldMap[] = "UIHeroInstanceView/Panel/Content_RB/btn_WorldMap";
constexpr char kDecorationGo[] =
    "UIEntranceView/Panel/CardPanel/Scroll View/Viewport/Content/HomeDecorationCard/Bg/ButtonPanel/btn_Go";
constexpr char kSkip[] = "UIBlackBarView/Panel/img_up/text_btn_Jump";

constexpr char kColumn[] = "UIRenovationTaskGateView/Panel/Left/Scroll View/Viewport/Content/";

int State() { return GameControl::GetCurrentStateId(); }
RenovationTaskControl& DesignTasks() { return *GameServer::GetInstance().player->renovationTaskControl; }
SpriteHelperProxy& Sprites() { return *GameServer::GetInstance().spriteHelperProxy; }
int Clover() { return GameServer::GetInstance().player->coin->Clover(); }

Vec2 OnScreen(Vec3 world) { return Vec2(platform::Camera::Main()->WorldToScreenPoint(world + Vec3(0, 0.5f, 0))); }

void LongPress(Playtest& game, Vec3 world) {
  platform::Input::Press(OnScreen(world));
  game.Wait(1.3f);
  platform::Input::Release();
  game.Frames(3);
}

void RaiseHomeLevelTo(int level) {
  const ScoreSystem& home = *GameServer::GetInstance().player->scoreSystem->scoreSystem_HeroicInstance;
  const int needed = home.GetTargetLevelMinScore(level) -
                     GameServer::GetInstance().player->coin->CoinValue(CoinTypeEnum::Score_Heroic);
  if (needed > 0) {
    CoinHelper::OperationNumber(CoinTypeEnum::Score_Heroic, needed, MonitorOperation::Plus, BI::ObtainPath{0});
  }
}

// From the new homeland at home level 6, through the map chooser's decoration card, as a player goes.
void EnterDecoration(Playtest& game) {
  RaiseHomeLevelTo(6);
  game.Wait(3);
  // The new home levels' popups (the level-up, the new features flying to their buttons, the check-in) go first.
  for (int tries = 0; tries < 20; ++tries) {
    bool any = false;
    for (const char* popup : {"UISystemOpenIconFlyView", "UILevelUpView", "UICheckInView", "UINewRecipeView"}) {
      if (!IsOpen(popup)) continue;
      any = true;
      UIManager::GetInstance().Close(popup);
    }
    game.Wait(2);
    if (!any) break;
  }
  // At this home level the monthly card's button stands over the world-map button; then the chooser opens as the
  // button would open it.
  try {
    game.Tap(kWorldMap);
  } catch (const Error&) {
    UIManager::GetInstance().Open(UIDefine::UIEntranceView);
  }
  WaitForView(game, UIDefine::UIEntranceView);
  game.Tap(kDecorationGo);
  game.WaitUntil("the decoration mode", [] { return State() == GAME_STATE_RENOVATION; });
  game.Wait(2.5f);
}

TEST(Decoration, TheChoosersCardEntersTheModeWhoseFirstStoryHandsOutTheFirstTasks) {
  Playtest game;
  game.Start();
  game.Wait(2);
  EnterDecoration(game);
  EXPECT_TRUE(IsOpen("UIBlackBarView")) << "the first story plays in its letterbox";
  EXPECT_TRUE(IsOpen(UIDefine::UIDialogBoxView));
  game.Tap(kSkip);
  game.Wait(7);
  EXPECT_EQ(DesignTasks().CurrentOnGoingTasks(), (std::vector<int>{340101, 340102}));
  EXPECT_EQ(Sprites().GetSpritesWithType(GAMEOBJECT_SPRITE_RENOVATION_BIOLOGY).size(), 2u) << "the two friends";

  // The first task, paid with clover: its sofa appears on its puddle with its animation.
  CoinHelper::OperationNumber(CoinTypeEnum::Clover, 30, MonitorOperation::Plus, BI::ObtainPath{0});
  game.Tap(Format("{0}TaskItem340101/MsgPanel/Bg", kColumn));
  WaitForView(game, UIDefine::UIRenovationTaskMsgView);
  game.Tap("UIRenovationTaskMsgView/Panel/Bg/btn_Buy");
  game.Frames(2);
  const auto sofas = Sprites().GetSpritesWithTableId<RenovationArticleSprite>(3511);
  ASSERT_EQ(sofas.size(), 1u);
  EXPECT_EQ(sofas[0]->GetStateID(), RenovationSpriteStateConstants::StateID_Borning) << "it plays its appearing";
  game.Wait(1);
  EXPECT_EQ(sofas[0]->GetStateID(), RenovationSpriteStateConstants::StateID_Living);
  game.Wait(3);
  game.Tap("UIRenovationTaskRewardView/BG");
  game.Wait(2);
  EXPECT_FALSE(IsOpen(UIDefine::UIRenovationTaskRewardView));

  // A long press on the sofa, whose task is done, opens the chooser with its three designs; the second is previewed in
  // its place, cancel puts the sofa back, and confirm pays its clover and places it.
  const int clover = Clover();
  game.Wait(1);
  LongPress(game, sofas[0]->Position());
  WaitForView(game, UIDefine::UIReplaceAvatarView);
  game.Wait(1.5f);
  const std::string entries = "UIReplaceAvatarView/Panel/Content/Scroll View/Viewport/Content/";
  const auto& preview = GameServer::GetInstance().spriteHelperProxy;
  (void)preview;
  game.Tap(entries + "Item1");
  EXPECT_EQ(clover, Clover()) << "a preview costs nothing";
  game.Tap("UIReplaceAvatarView/Panel/Content/btn_Cancle");
  game.Wait(1);
  EXPECT_FALSE(IsOpen(UIDefine::UIReplaceAvatarView));
  EXPECT_EQ(Sprites().GetSpritesWithTableId(3511).size(), 1u) << "cancel keeps the sofa that stood there";
  EXPECT_EQ(clover, Clover());

  LongPress(game, sofas[0]->Position());
  WaitForView(game, UIDefine::UIReplaceAvatarView);
  game.Wait(1.5f);
  game.Tap(entries + "Item2");
  game.Tap("UIReplaceAvatarView/Panel/Content/btn_Confirm");
  game.Wait(2);
  EXPECT_EQ(Clover(), clover - 5) << "the third design's price, once";
  EXPECT_TRUE(Sprites().GetSpritesWithTableId(3511).empty()) << "the old sofa has gone";
  ASSERT_EQ(Sprites().GetSpritesWithTableId(3513).size(), 1u) << "and the chosen one stands in its place";

  // A double tap bounces the new sofa; a tap on a friend makes it speak and cheer.
  const Ptr<RenovationArticleSprite> sofa = Sprites().GetSpritesWithTableId<RenovationArticleSprite>(3513).front();
  game.Wait(2);
  game.TapAt(OnScreen(sofa->Position()));
  game.TapAt(OnScreen(sofa->Position()));
  EXPECT_EQ(sofa->CurrentAnimation(), ECharacterAnimations::Peacock1);
  Object listener;
  Subscriptions tips;
  std::vector<std::string> said;
  tips.Add(MSG_TIPS, {&listener, [&](int, bool shown, std::string key, float) {
                        if (shown) said.push_back(key);
                      }});
  const auto friends = Sprites().GetSpritesWithTableId<RenovationBiologySprite>(3401);
  ASSERT_EQ(friends.size(), 1u);
  game.TapAt(OnScreen(friends[0]->Position()));
  game.Wait(0.5f);
  EXPECT_EQ(said, std::vector<std::string>{"家装角色点击3401"});
}

}  // namespace
}  // namespace fern

namespace fern {
namespace {

int Gold() { return GameServer::GetInstance().player->coin->CoinValue(1013); }  // gold beans

// Killed while the task's reward popup opens: after a restart the sofa stands where it was put, the stage is where it
// was, and the reward is credited once, when the mode is entered again.
TEST(Decoration, AFurnishingPaidForAndItsStageOutliveAKillDuringItsRewardAndThatRewardIsCreditedOnce) {
  const std::filesystem::path folder = platform::Files::MakeTemporaryFolder();
  KilledIn([&] {
    Playtest game({.dataFolder = folder});
    game.Start();
    game.Wait(2);
    EnterDecoration(game);
    game.Tap(kSkip);
    game.Wait(7);
    CoinHelper::OperationNumber(CoinTypeEnum::Clover, 30, MonitorOperation::Plus, BI::ObtainPath{0});
    platform::Files::Write(folder / "gold", std::to_string(Gold()));
    game.Tap(Format("{0}TaskItem340101/MsgPanel/Bg", kColumn));
    WaitForView(game, UIDefine::UIRenovationTaskMsgView);
    game.Tap("UIRenovationTaskMsgView/Panel/Bg/btn_Buy");
    game.Frames(2);  // the sofa is being born and the reward popup opens
    std::fflush(nullptr);
    kill(getpid(), SIGKILL);
  });
  const int gold = std::stoi(*platform::Files::Read(folder / "gold"));
  InAnotherRun([&] {
    Playtest game({.dataFolder = folder});
    game.Start();
    game.Wait(2);
    if (State() != GAME_STATE_RENOVATION) EnterDecoration(game);
    game.Wait(3);
    EXPECT_EQ(Sprites().GetSpritesWithTableId(3511).size(), 1u) << "the sofa stands";
    EXPECT_EQ(GameServer::GetInstance().player->scheduleDataController->CurrentSchedule(), 20);
    EXPECT_EQ(Gold(), gold + 70) << "the owed reward, on entering";
    game.Quit();
  });
  InAnotherRun([&] {
    Playtest game({.dataFolder = folder});
    game.Start();
    game.Wait(2);
    if (State() != GAME_STATE_RENOVATION) EnterDecoration(game);
    game.Wait(3);
    EXPECT_FALSE(IsOpen(UIDefine::UIRenovationTaskRewardView));
    EXPECT_EQ(Gold(), gold + 70) << "credited once";
    EXPECT_EQ(Sprites().GetSpritesWithTableId(3511).size(), 1u);
  });
}

}  // namespace
}  // namespace fern

namespace fern {
namespace {

// A design task whose story stops for the furnishing to be chosen: the clover that the task takes once the choice is
// made is held back from the chooser, so a furnishing is never paid for and placed for a task that then cannot be.
// The standard schedule has no such story yet: the first task plays the mode's first story, the story offers the
// third design for five clover, and the test casts the story's signal for the chooser itself.
TEST(Decoration, TheChooserInATasksStoryLeavesTheCloverThatTheTaskWillTake) {
  const std::filesystem::path content = platform::Files::MakeTemporaryFolder();
  platform::Files::Write(content / "tables/table_design_task/story.csv", "id,Timeline\n340101,fr_st_tl_room01_00\n");
  platform::Files::Write(content / "tables/table_design_article/story.csv", "id,Type,Price\n3513,256,5\n");
  Playtest game({.content = content});
  game.Start();
  game.Wait(2);
  EnterDecoration(game);
  game.Tap(kSkip);
  game.Wait(7);
  // The task's ten clover and four more: one short of the task with the third design's five.
  CoinHelper::OperationNumber(CoinTypeEnum::Clover, 14 - Clover(), MonitorOperation::Plus, BI::ObtainPath{0});
  game.Tap(Format("{0}TaskItem340101/MsgPanel/Bg", kColumn));
  WaitForView(game, UIDefine::UIRenovationTaskMsgView);
  game.Tap("UIRenovationTaskMsgView/Panel/Bg/btn_Buy");
  game.Wait(1);
  ASSERT_EQ(DesignTasks().PendingCloverCost(), 10) << "the task waits for its story";
  Notify(MSG_RENOVATION_CAST_SIGNAL, std::string("fr_st_tl_room01_00"), SignalType::ReplaceAvatar, std::string("1"),
         std::string("340101"), std::string());
  WaitForView(game, UIDefine::UIReplaceAvatarView);
  game.Wait(1.5f);
  const std::string entries = "UIReplaceAvatarView/Panel/Content/Scroll View/Viewport/Content/";
  game.Tap(entries + "Item2");
  game.Tap("UIReplaceAvatarView/Panel/Content/btn_Confirm");
  game.Wait(2);
  EXPECT_EQ(Clover(), 14) << "the task's clover does not pay for the furnishing";
  EXPECT_TRUE(Sprites().GetSpritesWithTableId(3513).empty()) << "nor is it placed";
  EXPECT_TRUE(IsOpen(UIDefine::UIReplaceAvatarView)) << "the choice is still to be made";
  EXPECT_FALSE(DesignTasks().RenovationTaskIsComplete(340101));

  // The design that the task comes with costs nothing: it is placed, and the task is paid and done.
  game.Tap(entries + "Item0");
  game.Tap("UIReplaceAvatarView/Panel/Content/btn_Confirm");
  game.Wait(2);
  EXPECT_EQ(Clover(), 4);
  EXPECT_TRUE(DesignTasks().RenovationTaskIsComplete(340101));
  EXPECT_EQ(Sprites().GetSpritesWithTableId(3511).size(), 1u);
}

}  // namespace
}  // namespace fern
