#include "shop/shop_bubble_controller.h"

#include "base/parse.h"
#include "config/data_center.h"
#include "config/localization.h"
#include "config/table_datas.h"
#include "core/game_constants.h"
#include "core/game_server.h"
#include "level/bubble_item.h"
#include "level/messages.h"
#include "platform/draw/camera.h"
#include "shop/messages.h"
#include "shop/shop_in_bubble_data.h"
#include "shop/views/ui_shop_bubble_view.h"
#include "specials/bubbles/bubble_create_proxy.h"
#include "specials/bubbles/bubble_item_data.h"
#include "specials/bubbles/bubble_landing.h"
#include "sprites/graphics/sprite_mount_config.h"
#include "ui/core/ui_define.h"
#include "ui/core/ui_manager.h"
#include "ui/widgets/ui_common_tools.h"

namespace fern {
namespace {

constexpr char kWaitingTip[] = "商店泡泡等待空位飘字";

// A currency handed out as goods names itself by its figure number, which is no sprite. The map's bubble holds a
// figure by its kind alone, and would drop one that names a sprite it cannot find: so it goes in without an id.
int MapTableId(const BubbleItemStorageData& goods) {
  const bool figure = goods.ItemType >= GameConstants::GAMEOBJECT_FIGURE_GOLD &&
                      goods.ItemType <= GameConstants::GAMEOBJECT_FIGURE_LIMIT;
  if (figure && !TableDatas::GetDataSprite(goods.ID, "Type")) return 0;
  return goods.ID;
}

}  // namespace

ShopBubbleController::ShopBubbleController() {
  subscriptions.Add(MSG_SHOP_BUBBLE, {this, &ShopBubbleController::BuyLoose});
  subscriptions.Add(MSG_SHOP_BUBBLE_WITH_DATA, {this, &ShopBubbleController::Buy});
  subscriptions.Add(MSG_SHOP_VIEW_SHOW, {this, &ShopBubbleController::ViewShow});
  subscriptions.Add(MSG_SHOP_BUBBLE_CREATE, {this, &ShopBubbleController::CreateBubble});
}

void ShopBubbleController::Release() { subscriptions.Clear(); }

Ptr<ShopInBubbleData> ShopBubbleController::Record() const {
  Ptr<ShopInBubbleData> record;
  Notify(MSG_SHOP_BUBBLE_DATA,
         Action<Ptr<ShopInBubbleData>>::Unowned([&](Ptr<ShopInBubbleData> data) { record = data; }));
  return record;
}

void ShopBubbleController::BuyLoose(UIShopBubbleType type, int id, int64_t itemType, int count, int toLevelId,
                                    Vec3 bubbleUIPos, Vec3 itemUIPos) {
  Buy(ShopBubbleData::Loose(type, id, itemType, count, toLevelId, bubbleUIPos, itemUIPos));
}

void ShopBubbleController::Buy(const ShopBubbleData& record) {
  if (_uiISShow) return;
  auto model = Make<UIShopBubbleModel>();
  model->record = record;
  model->bubbleId = record.bubbleId < 1 ? kDefaultBubble : record.bubbleId;
  UIManager::GetInstance().Open(UIDefine::UIShopBubbleView, model);
}

void ShopBubbleController::ViewShow(bool shown) { _uiISShow = shown; }

void ShopBubbleController::Update() {
  if (_checkData || _uiISShow) return;
  _checkData = true;
  const Ptr<ShopInBubbleData> record = Record();
  if (!record) return;
  const int bubble = record->_bubbleId < 1 ? kDefaultBubble : record->_bubbleId;
  for (size_t i = record->_itemDataList.size(); i-- > 0;) {
    DropPending(record->_itemDataList[i]->_instanceId, bubble, true);
  }
}

void ShopBubbleController::CreateBubble(int instanceId, int bubbleId, bool inReach) {
  DropPending(instanceId, bubbleId, inReach);
}

void ShopBubbleController::DropPending(int instanceId, int bubbleId, bool inReach) {
  const Ptr<ShopInBubbleData> record = Record();
  if (!record) return;
  const Ptr<ShopBubbleItemData> pending = record->GetItem(instanceId);
  if (!pending) return;
  record->RemoveItem(instanceId);
  std::vector<BubbleItem> items;
  for (size_t i = 0; i < pending->_idList.size(); ++i) {
    items.push_back({.tableId = pending->_idList[i],
                     .count = 1,
                     .itemType = 0,
                     .articleState = 1,
                     .bubbleBigId = 0,
                     .toLevelId = i < pending->_toLevelId.size() ? pending->_toLevelId[i] : 0,
                     .sourceType = pending->_sourceType});
  }
  for (const Ptr<BubbleItemStorageData>& goods : pending->_itemList) {
    items.push_back({.tableId = MapTableId(*goods),
                     .count = goods->Count,
                     .itemType = goods->ItemType,
                     .articleState = 1,
                     .bubbleBigId = 0,
                     .toLevelId = goods->ToLevelID,
                     .sourceType = pending->_sourceType});
  }
  Vec3 position(0);
  if (const Ref<platform::Camera> camera = platform::Camera::Main())
    position = camera->ViewportToWorldPoint({0.5f, 0.5f, 0});
  const std::string picture = OrEmpty(TableDatas::GetDataBubble(bubbleId, "StandbyImage"));
  if (const SpriteMountData* mount =
          DataCenter::spriteMountConfig ? DataCenter::spriteMountConfig->GetData(picture) : nullptr)
    position.y -= static_cast<float>(mount->spriteBoundsItem.hight) * 0.01f * 0.5f;
  position.z = 0;
  // A map that shows all the bubbles it can keeps this one waiting in its save until one is popped: the player, who has
  // just seen the goods fly into it, is told where they went.
  const Ptr<BubbleCreateProxy>& limit = GameServer::GetInstance().bubbleCreateProxy;
  if (limit && !limit->EnableCreate()) {
    UICommonTools::GetInstance().ShowCommonTips(Localize(kWaitingTip, limit->MaxCount()));
  }
  // Bubbles that come down one after another, or over what stands in the middle, would hide each other or it. On the
  // map's first frame the screen over it is still coming up, and a place picked clear of its buttons then may end up
  // under them: goods that a run left in flight come down where the map alone says that they are in reach, as every
  // bubble that a save brings back does. So do the goods that an earlier run was handed out and a restart brings: the
  // island's saved bubbles are then still floating into place, and a view that looks crowded would send them to its
  // far side, where a creature drawn in front of the bubbles may stand over them.
  const Vec3 landing = inReach ? BubbleLanding::InReach(bubbleId, position) : BubbleLanding::Near(bubbleId, position);
  Notify(MSG_DROP_BUBBLE_ITEM, bubbleId, items, landing);
}

}  // namespace fern
