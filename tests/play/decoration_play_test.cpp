#include <gtest/gtest.h>

#include <iostream>
#include "core/bus/subscriptions.h"
#include "homeland/messages.h"
#include "hud/messages.h"
#include "sprites/animation/animation_helper.h"

#include <string>
#include <vector>

#include "ads_analytics/obtain_path.h"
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
#include "persistence/levels/level_cache_manager.h"
#include "persistence/player.h"
#include "persistence/player/coin_helper.h"
#include "persistence/player/coin_proxy.h"
#include "persistence/player/coin_type.h"
#include "platform/draw/camera.h"
#include "platform/input/input.h"
#include "platform/scene/node.h"
#include "playtest/playtest.h"
#include "sprites/renovation/sprite_helper_proxy.h"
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

TEST(Decoration, TheChoosersCardEntersTheModeWhoseFirstStoryHandsOutTheFirstTasks) {
  Playtest game;
  game.Start();
  game.Wait(2);
  RaiseHomeLevelTo(6);
  game.Wait(3);
  // The new features fly to their buttons first; a tap hurries each along.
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
  game.Shot("/tmp/deco_00.png");
  try {
    game.Tap(kWorldMap);
  } catch (...) {
    UIManager::GetInstance().Open(UIDefine::UIEntranceView);
  }
  WaitForView(game, UIDefine::UIEntranceView);
  game.Shot("/tmp/deco_0.png");
  game.Tap(kDecorationGo);
  game.WaitUntil("the decoration mode", [] { return State() == GAME_STATE_RENOVATION; });
  game.Wait(1);
  game.Shot("/tmp/deco_1.png");
  game.Wait(1.5f);
  game.Shot("/tmp/deco_2.png");
  game.Tap(kSkip);
  game.Wait(7);
  game.Shot("/tmp/deco_3.png");
  EXPECT_EQ(DesignTasks().CurrentOnGoingTasks(), (std::vector<int>{340101, 340102}));
  EXPECT_EQ(Sprites().GetSpritesWithType(GAMEOBJECT_SPRITE_RENOVATION_BIOLOGY).size(), 2u) << "the two friends";

  // The first task, paid with clover: its sofa appears on its puddle with its animation.
  CoinHelper::OperationNumber(CoinTypeEnum::Clover, 30, MonitorOperation::Plus, BI::ObtainPath{0});
  game.Tap(Format("{0}TaskItem340101/MsgPanel/Bg", kColumn));
  WaitForView(game, UIDefine::UIRenovationTaskMsgView);
  game.Shot("/tmp/deco_4.png");
  game.Tap("UIRenovationTaskMsgView/Panel/Bg/btn_Buy");
  game.Frames(2);
  const auto sofas = Sprites().GetSpritesWithTableId<RenovationArticleSprite>(3511);
  ASSERT_EQ(sofas.size(), 1u);
  EXPECT_EQ(sofas[0]->GetStateID(), RenovationSpriteStateConstants::StateID_Borning) << "it plays its appearing";
  game.Wait(1);
  EXPECT_EQ(sofas[0]->GetStateID(), RenovationSpriteStateConstants::StateID_Living);
  game.Wait(3);
  game.Shot("/tmp/deco_5.png");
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
  game.Shot("/tmp/deco_6.png");
  const std::string entries = "UIReplaceAvatarView/Panel/Content/Scroll View/Viewport/Content/";
  const auto& preview = GameServer::GetInstance().spriteHelperProxy;
  (void)preview;
  game.Tap(entries + "Item1");
  EXPECT_EQ(clover, Clover()) << "a preview costs nothing";
  game.Shot("/tmp/deco_7.png");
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
  game.Shot("/tmp/deco_8.png");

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
