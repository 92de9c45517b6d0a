// What the island player does with the island's gold: once it piles up, the shop's sundries page sells logs for it.

#include <string>
#include <string_view>

#include "base/errors.h"
#include "config/table_row.h"
#include "core/game_constants.h"
#include "core/game_server.h"
#include "persistence/player.h"
#include "persistence/player/coin_proxy.h"
#include "platform/draw/camera.h"
#include "platform/scene/node.h"
#include "platform/widgets/rect_layout.h"
#include "playtest/playtest.h"
#include "tests/support/island_player.h"
#include "tests/support/screens.h"
#include "tests/support/views.h"
#include "tutorial/tutorial.h"
#include "ui/core/ui_define.h"
#include "ui/core/ui_manager.h"

namespace fern {
namespace {

constexpr int kSundries = 10;  // the shop's page of boxes and wood
constexpr int kLogs = 513;     // three logs, for the island's gold
constexpr char kPages[] = "UIShopView_new/Panel/Bg/Pages/";
// Gold that the player keeps in hand after a purchase, and the time between two visits to the shop.
constexpr int kKeptInHand = 300;
constexpr float kBetweenVisits = 420;

int IslandGold() {
  return GameServer::GetInstance().player->coin->CoinValue(GameConstants::GAMEOBJECT_FIGURE_HEROIC_GOLD_COUNT);
}

bool Shows(Playtest& game, std::string_view path) {
  const Ref<platform::Node> node = game.Find(path);
  return node && node->ActiveInHierarchy();
}

bool GuideShows() { return Tutorial::GetInstance().InTutorial() && IsOpen(UIDefine::UITutorialView); }

// A tap where a finger reaches the node; false when the node is scrolled away or something else lies over it.
bool TapIfInReach(Playtest& game, const std::string& path) {
  try {
    game.Tap(path);
    return true;
  } catch (const Error& error) {
    if (std::string_view(error.what()).find("a tap would land on") == std::string_view::npos) throw;
    return false;
  }
}

// The screen point in the middle of a part of the interface.
Vec2 Middle(const Ref<platform::Node>& node) {
  const platform::RectLayout* rect = platform::RectLayout::Of(*node);
  const Vec3 middle = rect ? Vec3(rect->WorldBounds().Center(), 0) : node->Position();
  return Vec2(UIManager::GetInstance().UICamera()->WorldToScreenPoint(middle));
}

}  // namespace

bool IslandPlayer::Shop() {
  if (now < nextShopVisit || !Shows(game, "UIHeroInstanceView/btn_Shop")) return false;
  const int price = TableRow("table_shop_new", std::to_string(kLogs)).Int("InitialPrice", 0);
  if (price <= 0 || IslandGold() < price + kKeptInHand) return false;
  nextShopVisit = now + 60;
  // A popup or a flying icon that came up over the button is waited out; a guide that it set going is followed first,
  // and the shop waits for the next visit.
  if (!WaitOutCover("UIHeroInstanceView/btn_Shop") || GuideShows()) return true;
  const int gold = IslandGold();
  // A popup that opens as the finger comes down, as the level-up screen after a merge, takes the tap instead.
  if (!TapIfReached(game, "UIHeroInstanceView/btn_Shop")) return true;
  Wait(1.5f);
  if (!IsOpen(UIDefine::UIShopView_new)) return true;
  const std::string page = std::string(kPages) + "TabScrollPanel_" + std::to_string(kSundries);
  const std::string card = page + "/Content/" + std::to_string(kLogs);
  TapButton("UIShopView_new/Panel/Bg/TabBar/TabItem_" + std::to_string(kSundries));
  Wait(1);
  // The logs' card lies further down the page: the player drags the page until a finger reaches its price.
  bool tapped = false;
  for (int drag = 0; drag < 5 && !tapped && game.Find(card); ++drag) {
    tapped = TapIfInReach(game, card + "/Content/BuyButton");
    if (tapped) break;
    const Vec2 middle = Middle(game.Find(page));
    const Vec2 towards = middle - Middle(game.Find(card));
    game.DragAt(middle, middle + towards * 0.8f);
    Wait(1);
  }
  if (tapped) {
    Wait(1);
    if (shots && !pictured.contains("shop")) {
      pictured.insert("shop");
      game.Shot(*shots / "shop.png");
    }
    // Goods that cost more than a little ask first.
    if (IsOpen(UIDefine::UIPureTextPopUpView) && TapIfInReach(game, "UIPureTextPopUpView/UIBuyButton")) Wait(1);
    if (IslandGold() <= gold - price) ++shopPurchases;
  }
  for (int tries = 0; tries < 3 && IsOpen(UIDefine::UIPureTextPopUpView); ++tries) {
    TapButton("UIPureTextPopUpView/btn_Cancle");
    Wait(1);
  }
  TapButton("UIShopView_new/Panel/Bg/btn_Close");
  Wait(3);
  nextShopVisit = now + kBetweenVisits;
  return true;
}

}  // namespace fern
