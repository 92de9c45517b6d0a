#pragma once

#include <vector>

#include "shop/shop_bubble_data.h"
#include "ui/core/ui_base_presenter.h"
#include "ui/core/ui_base_view.h"
#include "ui/core/ui_model.h"

namespace fern {

class ShopInBubbleData;
class UIShopBubbleView;

// Opens the bubble window with the goods that came first, and the bubble kind they take.
class UIShopBubbleModel : public UIModel {
 public:
  ShopBubbleData record;
  int bubbleId = 10;
};

// The window has no logic of its own.
class UIShopBubblePresenter : public UIPresenter<UIShopBubbleView> {};

// One goods on its way into a shop bubble.
struct ShopBubbleViewItem {
  Ref<platform::Node> itemTr;
  Vec3 startPos{0};
  Vec3 endPos{0};
  Vec3 bezierController1{0};
  Vec3 bezierController2{0};
  float duration = 0;  // the flight's progress, 0 to 1
  bool moveEnd = false;
};

// A bubble over the screen that the goods of one giving screen fly into; once that screen has closed it moves to the
// middle and becomes one item bubble on the map. Its goods are in the map's save from the moment they are added.
class ShopBubble : public Object {
 public:
  ShopBubble(const Ref<platform::Node>& panel, int bubbleId, Vec3 bubbleUIPos);
  void AddItem(const ShopBubbleData& record);
  void Update(float deltaTime);
  void Release();

  bool BuyEnd() const { return _buyEnd; }
  // No more goods come: the note that it waits for its screen to close goes as it sets off.
  void SetBuyEnd();
  // Its goods were handed out to an earlier run: it comes down where the map alone says that it is in reach, as the
  // goods that a run left in flight do, rather than where the view is the least crowded.
  void LandInReach() { _inReach = true; }
  bool Valid() const { return _valid; }
  int InstanceId() const { return _instanceId; }

  // The flights' scale over their progress.
  static float CurveAt(float time);

 private:
  void AddSpriteItem(const ShopBubbleData& record);
  void ItemMove(ShopBubbleViewItem& item, float deltaTime);
  void MoveToCenter();
  // Where on the panel the bubble comes down on the map: the middle, or the place beside it where the map puts it.
  Vec3 LandingPos() const;
  Vec3 MountLocalPosition(std::string_view column) const;
  Vec3 ToLocal(const Ref<platform::Node>& space, Vec3 interfaceWorld) const;

  int _bubbleId = 1;
  Ref<platform::Node> _go;
  Ref<platform::Node> _bubbleTr;
  Ref<platform::Node> _childParent;
  std::vector<ShopBubbleViewItem> _itemList;
  bool _buyEnd = false;
  Vec3 _centerPos{0};
  bool _landingFound = false;  // _centerPos has been moved to where the bubble comes down
  bool _valid = true;
  bool _inReach = false;
  int _instanceId = -1;
  Ptr<ShopInBubbleData> _shopInBubbleData;
  Vec3 _itemUIPos{0};
  int64_t _sourceType = 0;
  float effectLeft = 0;  // seconds that the arrival's sparkle still shows
};

// The window of the shop bubbles over the map.
class UIShopBubbleView : public UIBaseView {
 public:
  void Buy(const ShopBubbleData& record);
  void BuyLoose(UIShopBubbleType type, int id, int64_t itemType, int count, int toLevelId, Vec3 bubbleUIPos,
                Vec3 itemUIPos);
  void BuyEnd();
  // The bubble that takes goods now comes down in the player's reach (see ShopBubble::LandInReach).
  void LandInReach();

  // For tests: the bubbles that are still open or moving.
  const std::vector<Ptr<ShopBubble>>& Bubbles() const { return bubbles; }

 protected:
  void OnCtor() override;
  void OnLoaded() override;
  void OnOpen(const Ptr<IUIModel>& args) override;
  void Update(float deltaTime) override;
  void OnHide() override;

 private:
  Ref<Node> panel;
  int bubbleId = 10;
  std::vector<Ptr<ShopBubble>> bubbles;
};

}  // namespace fern
