#include <gtest/gtest.h>

#include <string>

#include "core/game_server.h"
#include "merge/normal_article.h"
#include "platform/app/settings.h"
#include "platform/scene/node.h"
#include "tests/support/map_game.h"
#include "ui/core/ui_define.h"
#include "ui/core/ui_manager.h"

namespace fern {
namespace {

constexpr int kWarehouse = 91701;
constexpr Cell kA{-2, 0};
constexpr Cell kB{2, 0};
constexpr int kGoldenTrunk = 20905;

bool WindowOpen() { return UIManager::GetInstance().PanelIsOpen(UIDefine::UIShopTreasureView); }

struct ShopTreasureInPlay : ::testing::Test {
  // The store takes the payment as pending and settles it a little later, time enough to look at another chest.
  ShopTreasureInPlay() { platform::Settings::Set("store.pretend_answer", "pending"); }
  ~ShopTreasureInPlay() override { platform::Settings::Set("store.pretend_answer", "sheet"); }
  // The store's word that the purchase went through.
  void TapAwayThePayResult() {
    game.WaitUntil("the purchase's result",
                   [] { return UIManager::GetInstance().PanelIsOpen(UIDefine::UIPureTextPopUpView); });
    game.Wait(1);
    game.Tap("UIPureTextPopUpView/btn_OK");
    game.Wait(1);
  }

  void OpenWindowOf(Cell chest) {
    game.Tap(chest);
    game.WaitUntil("the treasure window", WindowOpen);
    game.Wait(1);
  }

  MapGame game{{.offline = false}};
};

// The chest whose buy button was tapped is the one that drops, at its own cell, even when another was looked at before
// the store answered; the other stays, and a later purchase with no chest being bought drops nothing.
TEST_F(ShopTreasureInPlay, TheChestBoughtDropsItsOwnContentsOnce) {
  game.Put(kWarehouse, kA);
  game.Put(kWarehouse, kB);
  game.Settle();

  OpenWindowOf(kB);
  EXPECT_TRUE(game.Find("UIShopTreasureView/Panel/img_Bg/Rewards/Item0")->ActiveInHierarchy()) << "a preview";
  game.Tap("UIShopTreasureView/Panel/img_Bg/btn_Close");
  game.Wait(1);

  const int trunks = game.CountOf(kGoldenTrunk);
  OpenWindowOf(kA);
  game.Tap("UIShopTreasureView/Panel/img_Bg/btn_Buy");
  game.Frames(1);
  EXPECT_FALSE(WindowOpen());
  game.WaitUntil("the store's mask to lift",
                 [] { return !UIManager::GetInstance().PanelIsOpen(UIDefine::UITopMaskView); });
  game.Wait(0.5f);
  if (!UIManager::GetInstance().PanelIsOpen(UIDefine::UIPureTextPopUpView)) {
    OpenWindowOf(kB);  // looked at while the payment is pending
    game.Tap("UIShopTreasureView/Panel/img_Bg/btn_Close");
  }
  TapAwayThePayResult();
  game.Wait(3);
  EXPECT_EQ(game.CountOf(kGoldenTrunk), trunks + 1) << "A's contents, once";
  EXPECT_NE(game.TableIdAt(kA), kWarehouse) << "A is gone";
  EXPECT_EQ(game.TableIdAt(kB), kWarehouse) << "B stays";

  OpenWindowOf(kB);
  game.Tap("UIShopTreasureView/Panel/img_Bg/btn_Buy");
  TapAwayThePayResult();
  game.Wait(3);
  EXPECT_EQ(game.CountOf(kGoldenTrunk), trunks + 2);
  EXPECT_NE(game.TableIdAt(kB), kWarehouse);
}

}  // namespace
}  // namespace fern
