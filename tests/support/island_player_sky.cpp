// The island player's eye for what comes from the sky and the sea: air balloons and super bubbles.

#include <string>

#include "core/game_constants.h"
#include "core/game_server.h"
#include "persistence/player.h"
#include "persistence/player/coin_proxy.h"
#include "platform/draw/camera.h"
#include "platform/draw/screen.h"
#include "playtest/playtest.h"
#include "specials/air_balloon/air_balloon_article.h"
#include "specials/bubbles/bubble_article.h"
#include "sprites/data/air_balloon_sprite_data.h"
#include "sprites/data/bubble_sprite_data.h"
#include "sprites/sprite_proxy.h"
#include "tests/support/island_player.h"
#include "tests/support/views.h"
#include "ui/core/ui_define.h"

namespace fern {
namespace {

constexpr int kGiftBox = 20903;
constexpr char kBuyPopup[] = "UICommonPopUpView";

SpriteProxy& Sprites() { return *GameServer::GetInstance().spriteProxy; }

int Diamonds() { return GameServer::GetInstance().player->coin->CoinValue(GameConstants::GAMEOBJECT_FIGURE_DIAMOND); }

int GiftBoxes() { return static_cast<int>(Sprites().GetSprites(kGiftBox).size()); }

Vec2 OnScreen(Vec3 world) { return Vec2(platform::Camera::Main()->WorldToScreenPoint(world)); }

// Well inside the screen, clear of the bars and buttons at its edges.
bool WellInside(Vec2 point) {
  const Vec2 screen = platform::Screen::Size();
  return point.x > screen.x * 0.15f && point.x < screen.x * 0.85f && point.y > screen.y * 0.2f &&
         point.y < screen.y * 0.8f;
}

}  // namespace

// A balloon that has come to rest over the island is tapped where it shows; the purchase popup that it opens is paid
// when the diamonds are there, and closed when they are not. Once paid it opens by itself and lets its gift box down
// onto the island.
bool IslandPlayer::TapBalloon() {
  for (const Ptr<BaseSprite>& sprite : Sprites().GetAllSprites()) {
    auto* balloon = dynamic_cast<AirBalloonArticle*>(sprite.Get());
    if (!balloon || sprite->MonitorDead()) continue;
    const int id = sprite->SpriteID();
    const Ptr<AirBalloonSpriteData> record = balloon->BalloonData();
    if (balloons.insert(id).second) ++balloonsSeen;
    if (record->MoveState != AirBalloonMoveState::To_Start && landedBalloons.insert(id).second) {
      ++balloonsLanded;
      if (balloonsLanded == 1 && sighted) sighted("balloon");
    }
    // It is tapped on its balloons, once it has sunk to rest and before it drifts off the screen; it rests low, but
    // clear of the buttons in the bottom corners.
    if (!landedBalloons.contains(id) || record->ReadyDrop || tapped[id] > now) continue;
    const Vec2 point = OnScreen(sprite->Position() + Vec3(0, 0.8f, 0));
    const Vec2 screen = platform::Screen::Size();
    if (point.x < screen.x * 0.15f || point.x > screen.x * 0.85f || point.y < 20 || point.y > screen.y * 0.8f) continue;
    tapped[id] = now + 4;
    if (!TapSeen(point)) continue;
    Wait(1);
    if (!IsOpen(kBuyPopup)) return true;
    const int before = Diamonds();
    const int boxes = GiftBoxes();
    game.Tap(std::string(kBuyPopup) + "/BtnGroup/UIBuyButton");
    Wait(0.5f);
    if (IsOpen(kBuyPopup)) {
      // Too few diamonds: the player lets it go by.
      game.Tap(std::string(kBuyPopup) + "/btn_Close");
      tapped[id] = now + 60;
      Wait(0.5f);
      return true;
    }
    // Paid, it opens at once and lets its gift box go.
    if (Diamonds() >= before) return true;
    ++balloonsBought;
    balloonDiamonds += before - Diamonds();
    balloonPrices += record->NumberGenerated <= 3 ? 2 : 4;
    Wait(1.5f);
    if (!Sprites().HasSprite(id)) ++balloonsOpened;
    balloonGifts += GiftBoxes() - boxes;
    return true;
  }
  return false;
}

// Each super bubble is followed through its life: seen, shown where it found room, popped by itself, floated away. One
// that has sat for a while without popping found no room, and is tapped like any bubble once there is some.
bool IslandPlayer::WatchSuperBubbles() {
  for (auto& [id, stage] : superBubbles) {
    if (stage == 2 && !Sprites().HasSprite(id)) {
      stage = 3;
      ++superBubblesGone;
    }
  }
  for (const Ptr<BaseSprite>& sprite : Sprites().GetAllSprites()) {
    auto* bubble = dynamic_cast<BubbleArticle*>(sprite.Get());
    if (!bubble || bubble->Kind() != BubbleType::Super) continue;
    const int id = sprite->SpriteID();
    auto [entry, isNew] = superBubbles.try_emplace(id, 0);
    int& stage = entry->second;
    if (isNew) {
      ++superBubblesSeen;
      tapped[id] = now + 30;
    }
    if (stage == 0 && bubble->EnableCollider()) {
      stage = 1;
      ++superBubblesBorn;
    }
    if (stage == 1 && bubble->BubbleData()->IsDroped) {
      stage = 2;
      if (!tappedSuperBubbles.contains(id)) ++superBubblesPopped;
      if (superBubblesPopped == 1 && sighted) sighted("super bubble");
    }
    if (stage != 1 || tapped[id] > now) continue;
    const Vec2 point = OnScreen(sprite->Position());
    if (!WellInside(point)) continue;
    tapped[id] = now + 30;
    if (!TapSeen(point)) continue;
    tappedSuperBubbles.insert(id);
    Wait(1.5f);
    return true;
  }
  return false;
}

}  // namespace fern
