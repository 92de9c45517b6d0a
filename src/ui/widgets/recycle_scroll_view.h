#pragma once

#include <deque>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/delegate.h"
#include "base/enums.h"
#include "base/geometry.h"
#include "platform/motion/tween.h"
#include "platform/scene/component.h"

namespace fern {

namespace platform {
class RectLayout;
class ScrollView;
}  // namespace platform

// Where an item of a recycling list lies against the viewport.
enum class OutsideType { TopOrLeft, BottomOrRight, InView, InvalidIndex };

// Places the items of a recycling list once per rebuild, and answers which of them the viewport shows.
class IRecycleScrollLayout {
 public:
  virtual ~IRecycleScrollLayout() = default;
  virtual void Init(int count, float width, float spaceing, float rowSpaceing, platform::ScrollView& scroll,
                    Vec2 viewportSize) = 0;
  virtual void ResetContentPos() = 0;
  // The item's top left from the content's top left, y downwards negative.
  virtual Vec2 AddItem(Vec2 size) = 0;
  virtual Vec2 ItemPos(int index) const = 0;
  virtual void ClearItems() = 0;
  virtual bool IsOutOfRange(int index) const = 0;
  virtual bool GoToItem(int index, float time) = 0;
  virtual OutsideType GetItemOutsideType(int index) const = 0;
};

// A scroll view's list that keeps live nodes only for the items in sight, one margin unit either side, taking them from
// a queue per template as they come into view and handing them back as they leave. The owner fills an item by its
// index in the refresh callback, and forgets it in the hide callback.
class RecycleScrollView : public platform::Component {
 public:
  enum class Direction { Horizontal, Vertical };

  using ItemRefreshCB = Action<Ref<platform::Node>, int>;
  using ItemHideCB = Action<int>;
  // Given the index, with a size of nothing and the type "Item" filled in, it may change either.
  using ItemInfoCB = Delegate<void(int, Vec2&, std::string&)>;

  struct ItemInfo {
    std::string type;
    Ref<platform::Node> itemObject;  // none while out of sight
  };

  void Describe(platform::Fields& fields) override;

  // Once; the later calls do nothing. With more than one template, the info callback is needed.
  void Init(ItemRefreshCB refresh, ItemHideCB hide, ItemInfoCB info = nullptr);
  void RefreshItemList(int count, bool isResetPos);
  void HideItemList();
  void RefreshItem(int index);
  void GotoItem(int index);
  std::vector<Ref<platform::Node>> GetVaildObject() const;
  OutsideType GetItemOutsideType(int index) const;
  bool HasInit() const { return _hasInit; }

  Direction Dir = Direction::Horizontal;
  int RowOrColumnCount = 1;
  float RowOrColumnWidth = 0;
  float Spaceing = 0;
  float RowSpaceing = 0;
  std::vector<Ref<platform::Node>> Items;  // the templates, known by their names
  float TweenTime = 0.38f;
  bool CanInteract = true;  // while false, scrolling brings no item in or out

 private:
  void Update() override;
  void OnDestroy() override;
  void OnScroll(Vec2 position);
  void SlideUpdate();
  void GetItemInfo(int index, Vec2& size, std::string& type) const;
  Ref<platform::Node> TakeItem(const std::string& type);
  void GiveBack(const std::string& type, const Ref<platform::Node>& item);

  bool _hasInit = false;
  std::unique_ptr<IRecycleScrollLayout> _layout;
  Ref<platform::ScrollView> scroll;
  Ref<platform::RectLayout> _contentRect;
  std::map<std::string, std::deque<Ref<platform::Node>>> _itemPool;
  ItemRefreshCB _itemRefreshCB;
  ItemHideCB _itemHideCB;
  ItemInfoCB _itemInfoCB;
  float updateTimeRemaining = -1;
  std::optional<std::vector<ItemInfo>> _itemInfos;
  std::map<std::string, Ref<platform::Node>> ItemTempleteDic;
};

FERN_ENUM_NAMES(RecycleScrollView::Direction, Horizontal, Vertical)

// The column layout of a vertical list: each item goes to the shortest column.
class RecycleScrollVerticalLayout : public IRecycleScrollLayout {
 public:
  void Init(int count, float width, float spaceing, float rowSpaceing, platform::ScrollView& scroll,
            Vec2 viewportSize) override;
  void ResetContentPos() override;
  Vec2 AddItem(Vec2 size) override;
  Vec2 ItemPos(int index) const override;
  void ClearItems() override;
  bool IsOutOfRange(int index) const override;
  bool GoToItem(int index, float time) override;
  OutsideType GetItemOutsideType(int index) const override;

 protected:
  struct ItemInfo {
    Vec3 position{0};
    Vec2 size{0};
  };
  // Out beyond the start edge, and beyond the end edge; an index outside the list is both.
  virtual std::pair<bool, bool> Outside(int index) const;

  int _columnCount = 1;
  float _columnWidth = 0;
  float _spaceing = 0;
  float _columnSpaceing = 0;
  Ref<platform::ScrollView> scroll;
  Ref<platform::RectLayout> _contentRect;
  Vec2 _viewportSize{0};
  std::vector<float> _columnLength;
  platform::Tween _moveTweener;
  std::vector<ItemInfo> _itemInfos;
};

// The row layout of a horizontal list: each item goes to the shortest row.
class RecycleScrollHorizontalLayout : public RecycleScrollVerticalLayout {
 public:
  void ResetContentPos() override;
  Vec2 AddItem(Vec2 size) override;
  bool GoToItem(int index, float time) override;

 protected:
  std::pair<bool, bool> Outside(int index) const override;
};

}  // namespace fern
