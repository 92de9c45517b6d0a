/*
 * Plays the upgrade of a shrine through a running map game: a tap on the sprite brings up an
 * offer, a tap on the offer opens a popup, and buying there swaps the shrine for the grand one.
 * The tests share no state, as each builds its own game and looks the offer up by the sprite's id.
 * Waits between steps let the game run on before the next tap or check.
 */
#include <gtest/gtest.h>

#include "hud/core/hud_base.h"
#include "hud/core/hud_model.h"
#include "hud/core/hud_type.h"
#include "hud/hud_manager.h"
#include "map/map_transfer.h"
#include "platform/draw/camera.h"
#include "platform/scene/node.h"
#include "sprites/base_sprite.h"
#include "tests/support/map_game.h"
#include "tests/support/map_queries.h"
#include "ui/core/ui_manager.h"

namespace fern {
namespace {

constexpr int kShrine = 91501;
constexpr int kGrandShrine = 91502;
constexpr int kSeedling = 20101;
constexpr char kPopup[] = "UIUpGradePopUpView";

Ptr<HUDBase> Offer(int spriteId) {
  return HUDManager::GetInstance().GetHUDBaseBySpriteID_HUDType(spriteId, HUDType::UpGrade);
}

// The ASSERT here ends only this helper, so callers wrap it in ASSERT_NO_FATAL_FAILURE to stop the
// test as well.
void TapOffer(MapGame& game, int spriteId) {
  const Ptr<HUDBase> offer = Offer(spriteId);
  ASSERT_TRUE(offer && offer->IsShowing());
  game.TapAt(Vec2(platform::Camera::Main()->WorldToScreenPoint(offer->HudObject()->Position())));
}

TEST(UpgradeInPlay, ATapOffersTheUpgradeAndPayingForItLeavesTheGrandShrineAndItsDropOnce) {
  MapGame game;
  const int id = game.Put(kShrine, {0, 0})->SpriteID();
  game.Wait(0.5f);
  // Read before paying, so that the price is checked as a difference: a balance of 50 must end at
  // 40.
  const int diamonds = Diamonds();
  game.Tap(Cell(0, 0));
  game.Wait(0.5f);
  ASSERT_NO_FATAL_FAILURE(TapOffer(game, id));
  game.Wait(1);
  ASSERT_TRUE(UIManager::GetInstance().PanelIsOpen(kPopup));
  // A missing offer and a hidden one both count as gone.
  EXPECT_FALSE(Offer(id) && Offer(id)->IsShowing());
  game.Tap(std::string(kPopup) + "/Panel/BtnGroup/btn_Buy");
  game.Settle();
  EXPECT_EQ(Diamonds(), diamonds - 10);
  EXPECT_EQ(game.CountOf(kShrine), 0);
  EXPECT_EQ(game.CountOf(kGrandShrine), 1);
  EXPECT_EQ(game.CountOf(kSeedling), 2);
}

TEST(UpgradeInPlay, ASecondTapTakesTheOfferAwayAndClosingThePopupChangesNothing) {
  MapGame game;
  const int id = game.Put(kShrine, {0, 0})->SpriteID();
  game.Wait(0.5f);
  game.Tap(Cell(0, 0));
  game.Wait(0.5f);
  ASSERT_TRUE(Offer(id) && Offer(id)->IsShowing());
  game.Tap(Cell(0, 0));
  game.Wait(0.5f);
  EXPECT_FALSE(Offer(id) && Offer(id)->IsShowing());
  game.Tap(Cell(0, 0));
  game.Wait(0.5f);
  ASSERT_NO_FATAL_FAILURE(TapOffer(game, id));
  game.Wait(1);
  game.Tap(std::string(kPopup) + "/Panel/btn_Close");
  game.Settle();
  EXPECT_EQ(game.CountOf(kShrine), 1);
  EXPECT_EQ(game.CountOf(kGrandShrine), 0);
}

// A payment that answers twice, as from a popup opened twice, still upgrades once.
TEST(UpgradeInPlay, ASecondConfirmationLeavesNothingMore) {
  MapGame game;
  const int id = game.Put(kShrine, {0, 0})->SpriteID();
  game.Wait(0.5f);
  game.Tap(Cell(0, 0));
  game.Wait(0.5f);
  ASSERT_TRUE(Offer(id));
  // Held as a local copy, so the second call needs no new lookup of an offer that the first may
  // have removed.
  const Action<std::string> upgrade = Offer(id)->Model().As<HUDModel>()->callback;
  ASSERT_TRUE(upgrade);
  upgrade(std::string());
  upgrade(std::string());
  game.Settle();
  EXPECT_EQ(game.CountOf(kGrandShrine), 1);
  EXPECT_EQ(game.CountOf(kSeedling), 2);
}

}  // namespace
}  // namespace fern
