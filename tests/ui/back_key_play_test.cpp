#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "core/game_constants.h"
#include "core/game_server.h"
#include "core/states/game_control.h"
#include "packs/views/ui_three_days_value_pack_view.h"
#include "platform/input/input.h"
#include "platform/scene/node.h"
#include "platform/widgets/text_field.h"
#include "playtest/playtest.h"
#include "sprites/base_sprite.h"
#include "sprites/handles/handle_proxy.h"
#include "tests/support/daisy_dell.h"
#include "ui/core/ui_define.h"
#include "ui/core/ui_manager.h"

namespace fern {
namespace {

using namespace GameConstants;

constexpr int kSeedling = 20101;

bool IsOpen(std::string_view view) { return UIManager::GetInstance().PanelIsOpen(view); }

void PressBack(Playtest& game) {
  platform::Input::PressKey(platform::Key::Escape);
  game.Wait(1);
}

void OpenShop(Playtest& game) {
  game.WaitUntil("the shop's button", [&] { return game.Find("UIHeroInstanceView/btn_Shop")->ActiveInHierarchy(); });
  game.Wait(2);
  game.Tap("UIHeroInstanceView/btn_Shop");
  game.Wait(1);
  ASSERT_TRUE(IsOpen(UIDefine::UIShopView_new));
}

// On the new homeland: the back key closes the window in front and only that one, as its close button would; with
// none left it leaves the map as it is. A key that ends the editing of a text field is the field's alone.
TEST(BackKey, ClosesTheTopWindowFirstAndLeavesTheBareMapAlone) {
  Playtest game;
  game.Start();
  OpenShop(game);
  const Ptr<UIThreeDaysValuePackModel> offer = Make<UIThreeDaysValuePackModel>();
  offer->levelIDOfPackLocated = HeroicInstanceLevelID;
  UIManager::GetInstance().Open(UIDefine::UIThreeDaysValuePackView, offer);
  game.WaitUntil("the offer", [] { return IsOpen(UIDefine::UIThreeDaysValuePackView); });
  game.Wait(1);

  PressBack(game);
  EXPECT_FALSE(IsOpen(UIDefine::UIThreeDaysValuePackView));
  EXPECT_TRUE(IsOpen(UIDefine::UIShopView_new)) << "the shop under the offer stays";

  UIManager::GetInstance().Open(UIDefine::UIFeedbackView);
  game.Wait(1);
  game.Tap("UIFeedbackView/input_Feedback");
  const Ref<platform::TextField> field =
      game.Find("UIFeedbackView/input_Feedback")->GetComponent<platform::TextField>();
  ASSERT_TRUE(field->IsFocused());
  PressBack(game);
  EXPECT_FALSE(field->IsFocused());
  EXPECT_TRUE(IsOpen(UIDefine::UIFeedbackView)) << "the field took the key";
  PressBack(game);
  EXPECT_FALSE(IsOpen(UIDefine::UIFeedbackView));
  EXPECT_TRUE(IsOpen(UIDefine::UIShopView_new));

  PressBack(game);
  EXPECT_FALSE(IsOpen(UIDefine::UIShopView_new));
  EXPECT_TRUE(IsOpen(UIDefine::UIHeroInstanceView));

  const UIManager::Names before = UIManager::GetInstance().OpenViewNames();
  PressBack(game);
  EXPECT_EQ(UIManager::GetInstance().OpenViewNames(), before);
  EXPECT_EQ(GameControl::GetCurrentStateId(), GAME_STATE_HEROIC_INSTANCE);
}

// On a level: an article in the hand is let go first; then the key is the screen's way back, the exit dialog, which
// the key closes again.
TEST(BackKey, OnALevelLetsGoOfTheHeldArticleThenAsksWhetherToLeave) {
  Playtest game;
  game.Start();
  EnterDaisyDell(game);
  const Ptr<BaseSprite> seedling = game.Put(kSeedling, {2, 2});
  game.Tap(Cell{2, 2});
  game.Wait(0.5f);
  const HandleProxy& handles = *GameServer::GetInstance().handleProxy;
  ASSERT_TRUE(handles.IsSpriteInState(seedling->SpriteID(), ARTICLE_PITCHON));

  PressBack(game);
  EXPECT_FALSE(handles.IsSpriteInState(seedling->SpriteID(), ARTICLE_PITCHON));
  EXPECT_FALSE(IsOpen(UIDefine::UIExitLevelView));

  PressBack(game);
  EXPECT_TRUE(IsOpen(UIDefine::UIExitLevelView));
  PressBack(game);
  EXPECT_FALSE(IsOpen(UIDefine::UIExitLevelView));
  EXPECT_EQ(GameControl::GetCurrentStateId(), GAME_STATE_LEVEL);
}

}  // namespace
}  // namespace fern
