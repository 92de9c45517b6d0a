#include "shop/shop_treasure_controller.h"

#include <utility>

#include "core/bus/game_notifycation.h"
#include "core/game_constants.h"
#include "core/game_server.h"
#include "merge/drops/drop_input_drop_data.h"
#include "merge/drops/messages.h"
#include "merge/normal_article.h"
#include "platform/app/log.h"
#include "shop/messages.h"
#include "sprites/sprite_proxy.h"

namespace fern {

ShopTreasureController::ShopTreasureController() { Register(); }

ShopTreasureController::~ShopTreasureController() { UnRegister(); }

void ShopTreasureController::Release() { UnRegister(); }

void ShopTreasureController::Register() {
  subscriptions.Add(MSG_SHOP_TREASURE, {this, &ShopTreasureController::OnShopTreasure});
}

void ShopTreasureController::UnRegister() {
  subscriptions.Clear();
  _data.reset();
}

// The chest is bound when its buy button is tapped, so that a chest tapped since, whose window was only looked at,
// does not take the place of the one paid for; and it is forgotten once it has dropped, so that it drops once.
void ShopTreasureController::OnShopTreasure(int spriteId, int dropId, int kind, Cell cell, std::string productId) {
  if (kind == Shop) {
    _data = ShopTreasureData{.spriteId = spriteId, .dropId = dropId, .shopAppleId = productId, .coordinate = cell};
    return;
  }
  if (kind != ShopResult) return;
  if (!_data) {
    platform::Log::Error("The treasure shop was paid for " + productId + ", but no chest on this map is being bought");
    return;
  }
  if (productId != _data->shopAppleId) return;
  const ShopTreasureData bought = *std::exchange(_data, std::nullopt);
  Notify(MSG_DROP, DropInputDropData(bought.spriteId, GameConstants::SPRITE_SOURCE_TREASURE, bought.coordinate, -1, -1,
                                     bought.dropId));
  lastResultDelivered = true;
  if (const Ptr<SpriteProxy>& sprites = GameServer::GetInstance().spriteProxy) {
    if (const Ptr<NormalArticle> chest = sprites->GetSprite<NormalArticle>(bought.spriteId)) chest->Dying();
  }
}

}  // namespace fern
