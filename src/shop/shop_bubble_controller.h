#pragma once

#include "base/object.h"
#include "core/bus/subscriptions.h"
#include "shop/shop_bubble_data.h"

namespace fern {

class ShopInBubbleData;

// The shop bubbles of the open map: it opens the bubble window for the first goods handed out, turns each shop bubble
// that reaches the middle of the screen into one item bubble on the map, and on the map's first frame drops the goods
// whose bubble never landed.
class ShopBubbleController : public Object {
 public:
  ShopBubbleController();
  void Update();
  void Release();

  static constexpr int kDefaultBubble = 10;

 private:
  void Buy(const ShopBubbleData& record);
  void BuyLoose(UIShopBubbleType type, int id, int64_t itemType, int count, int toLevelId, Vec3 bubbleUIPos,
                Vec3 itemUIPos);
  void ViewShow(bool shown);
  void CreateBubble(int instanceId, int bubbleId, bool inReach);
  // `inReach`: goods whose bubble a run left in flight, dropped as the map opens again, or goods handed out to an
  // earlier run, which come down where the map alone says that they are in reach.
  void DropPending(int instanceId, int bubbleId, bool inReach);
  Ptr<ShopInBubbleData> Record() const;

  bool _uiISShow = false;
  bool _checkData = false;
  int _bubbleId = kDefaultBubble;
  Subscriptions subscriptions;
};

}  // namespace fern
