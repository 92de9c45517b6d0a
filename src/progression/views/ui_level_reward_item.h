#pragma once

#include <vector>

#include "base/delegate.h"
#include "base/ordered_set.h"
#include "platform/motion/tween.h"
#include "progression/level_reward_item_data.h"
#include "ui/core/ui_element.h"

namespace fern {

class AnimationEventListener;
enum class MonitorOperation;
namespace platform {
class ClipPlayer;
}

using LevelRewardSelection = OrderedSet<Ptr<LevelRewardItemData>>;

// One card of the level reward pick: the goods, free or for diamonds, and the buttons that take it and put it back. It
// keeps its entry's state and leaves the diamonds, the count and the order to the pick screen.
class UILevelRewardItem : public UIElement {
 public:
  void Init(const Ref<Node>& go);
  void SetData(int index, const Ptr<LevelRewardItemData>& data);
  void SetSelectContainer(LevelRewardSelection* selected) { container = selected; }
  void SetCallBack(Action<> selectedNum, Action<MonitorOperation, int> diamond, Delegate<bool(int)> price,
                   Action<> order, Action<int> buy, Action<int, int> cancel, Action<bool> raycaster);
  void RefershLocalization() const;
  void SetIndex(int index) { currentIndex = index; }
  void SetRaycaster(bool clickable) { isCanClick = clickable; }
  void SerOrderDefault() { SetSortingOrder(orderMiddle); }
  bool GetClick(int index) const;
  void EndMove();

  void OnBtnBuyFreeClick();
  void OnBtnBuyDiamondClick();
  void OnBtnCancalBuyClick();
  void OnBgBuyClick();

  int CurrentIndex() const { return currentIndex; }
  int SortingOrder() const { return sortingOrder; }
  bool IsCanClick() const { return isCanClick; }
  const Ptr<LevelRewardItemData>& Data() const { return levelRewardItemData; }

  static constexpr int ordeUp = 11;
  static constexpr int orderMiddle = 10;
  static constexpr int orderDown = 9;

 private:
  void SetTitle() const;
  void SetDesc() const;
  void SetShow() const;
  void SetBtnShow();
  void SetLevel() const;
  void SetCount() const;
  void SetBuyPrice() const;
  std::string GetTableData(const std::string& column) const;
  void Pulse();
  void PlaySounds() const;
  void PlayItemStart(Action<> done);
  // The card is chosen: its button gives way to the cancel button, and it joins the chosen goods.
  void Take(const char* button);
  // The row learns of the change and the card slides to its place; `arrived` follows once it lies there.
  void Slide(Action<> arrived);
  void SetSortingOrder(int order);

  LevelRewardPayType m_type = LevelRewardPayType::Free;
  int price = 0;
  bool paySucceed = false;
  int currentIndex = 0;
  int defaultIndex = 0;
  int sortingOrder = orderMiddle;
  Ref<platform::ClipPlayer> animation;
  Ref<AnimationEventListener> m_listener;
  platform::Tween tween;
  Ptr<LevelRewardItemData> levelRewardItemData;
  LevelRewardSelection* container = nullptr;
  Action<> m_callBackSelectedNum;
  Action<MonitorOperation, int> m_callBackDiamond;
  Delegate<bool(int)> m_priceCallBack;
  Action<> m_callBackOrder;
  Action<int> m_callBackBuy;
  Action<int, int> m_callBackCancle;
  Action<bool> m_callBackRaycaster;
  bool isCanClick = true;
};

enum class ScrollType { Horizontal, Vertical };

// Lays the pick screen's cards out in slots along its list, and slides one card from slot to slot while those between
// make room.
class UILevelRewardViewScrollViewTools {
 public:
  using Node = platform::Node;

  void Init(const Ref<Node>& contentNode) { content = contentNode; }
  void SetData(int count);
  void Move(int from, int to, bool back, Action<int> done);

  // The layout.
  int left = 30;
  int right = 30;
  int top = 20;
  int button = 20;
  int height = 400;
  int weight = 260;
  int spaceX = 24;
  int spaceY = 20;
  float currentMoveTime = 0.12f;
  float otherMoveTime = 0.2f;
  ScrollType type = ScrollType::Horizontal;

  float SlotOf(int index) const;
  const std::vector<Ref<Node>>& Children() const { return children; }
  bool Moving() const { return tween.IsPlaying(); }

 private:
  void CalculateWeight(int count);
  void CalculateHeight(int count);
  void TweenIsPlaying();
  void ChangeOrder(int from, int to);
  platform::Tween DoMove(const Ref<Node>& child, int index, float seconds) const;
  void Snap(const Ref<Node>& child, int index) const;

  Ref<Node> content;
  platform::Tween tween;
  std::vector<Ref<Node>> children;
};

}  // namespace fern
