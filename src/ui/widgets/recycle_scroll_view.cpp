/*
 * Positions a whole list by arithmetic, but gives nodes only to the items near the viewport. Init
 * must succeed first; RefreshItemList then gets each item's size, lets the layout place it, and
 * fills those in sight. Scrolling, and the frames of a GotoItem glide, lead to SlideUpdate, which
 * compares the layout's answer with the node each slot holds and moves nodes between slots and
 * pools. The list's _itemInfos and the layout's own run in parallel by index, so they are cleared
 * and rebuilt together.
 */
#include "ui/widgets/recycle_scroll_view.h"

#include <algorithm>

#include "base/format.h"
#include "core/logger.h"
#include "platform/app/clock.h"
#include "platform/app/log.h"
#include "platform/motion/tweens.h"
#include "platform/scene/fields.h"
#include "platform/scene/node.h"
#include "platform/widgets/rect_layout.h"
#include "platform/widgets/scroll_view.h"

namespace fern {
namespace {

using platform::Node;
using platform::RectLayout;

constexpr Vec2 kTopLeft{0, 1};
constexpr float kMargin = 1;  // an item this far past the edge is still shown
constexpr float kEmptyLength = 0.001f;
constexpr float kNoCoasting = 0.0001f;
constexpr char kDefaultType[] = "Item";

}  // namespace

void RecycleScrollView::Describe(platform::Fields& fields) {
  Component::Describe(fields);
  fields("Dir", Dir);
  fields("RowOrColumnCount", RowOrColumnCount);
  fields("RowOrColumnWidth", RowOrColumnWidth);
  fields("Spaceing", Spaceing);
  fields("RowSpaceing", RowSpaceing);
  fields("Items", Items);
  fields("TweenTime", TweenTime);
  fields("CanInteract", CanInteract);
}

// A refused call leaves _hasInit false, so Init can be called again once the callbacks, templates
// and scroll view are in order.
void RecycleScrollView::Init(ItemRefreshCB refresh, ItemHideCB hide, ItemInfoCB info) {
  if (_hasInit) return;
  if (!refresh || !hide) return Logger::LogError("刷新和隐藏回调不能为空");
  if (!info && Items.size() >= 2) {
    return Logger::LogError(
        "在Item模板数量大于1的情况下，必须指定ItemInfoCB，以便RecycleScrollView可以获知每个索引下的Item类型和大小");
  }
  scroll = GetNode().GetComponent<platform::ScrollView>();
  if (!scroll || !scroll->Content() || Items.empty()) {
    return platform::Log::Error(Format("{0}: check its scroll view and its item templates", GetNode().Path()));
  }
  _contentRect = scroll->Content();
  _contentRect->SetPivot(kTopLeft);
  if (scroll->inertia) scroll->decelerationRate = kNoCoasting;
  // Removing before adding keeps the handler subscribed a single time.
  scroll->onValueChanged.Remove({this, &RecycleScrollView::OnScroll});
  scroll->onValueChanged.Add({this, &RecycleScrollView::OnScroll});

  if (Dir == Direction::Vertical) {
    _layout = std::make_unique<RecycleScrollVerticalLayout>();
  } else {
    _layout = std::make_unique<RecycleScrollHorizontalLayout>();
  }
  const RectLayout* own = RectLayout::Of(GetNode());
  // The viewport size is this node's own, read once here; the layout does not follow a later
  // resize.
  _layout->Init(RowOrColumnCount, RowOrColumnWidth, Spaceing, RowSpaceing, *scroll, own ? own->Size() : Vec2(0));

  for (const Ref<Node>& item : Items) {
    if (!item) continue;
    // TakeItem finds templates by node name, so of two with the same name the later one wins.
    ItemTempleteDic[item->Name()] = item;
    _itemPool[item->Name()];
    if (RectLayout* rect = RectLayout::Of(*item)) {
      rect->SetPivot(kTopLeft);
      rect->SetAnchoredPosition({0, 0});
    }
    // The template stays hidden; TakeItem switches each clone on.
    item->SetActive(false);
    item->SetAsFirstSibling();
  }
  _itemRefreshCB = refresh;
  _itemHideCB = hide;
  _itemInfoCB = info;
  _hasInit = true;
}

void RecycleScrollView::GetItemInfo(int index, Vec2& size, std::string& type) const {
  size = Vec2(0);
  type = kDefaultType;
  if (_itemInfoCB) return _itemInfoCB(index, size, type);
  // Without a callback the size is the first template's and the type stays "Item", so TakeItem
  // finds a lone template only if its node has that name.
  const RectLayout* rect = Items.front() ? RectLayout::Of(*Items.front()) : nullptr;
  if (rect) size = rect->Size();
}

void RecycleScrollView::RefreshItemList(int count, bool isResetPos) {
  if (!_hasInit) return;
  // Comes before the loop because IsOutOfRange measures from the content's current position: after
  // a reset, the items at the start are the ones filled.
  if (isResetPos) _layout->ResetContentPos();
  _layout->ClearItems();
  // Handing the old nodes back first lets the loop below reuse them instead of cloning.
  HideItemList();
  _itemInfos.emplace(std::max(count, 0));
  for (int i = 0; i < count; ++i) {
    Vec2 size;
    std::string type;
    GetItemInfo(i, size, type);
    // Called for items out of sight too: each position depends on the items before it, and
    // IsOutOfRange(i) can answer only once item i has been added.
    const Vec2 position = _layout->AddItem(size);
    Ref<Node> item;
    if (!_layout->IsOutOfRange(i)) {
      item = TakeItem(type);
      if (item) {
        if (RectLayout* rect = RectLayout::Of(*item)) rect->SetAnchoredPosition(position);
        item->SetName(Format("{0}", i));
        _itemRefreshCB(item, i);
      }
    }
    (*_itemInfos)[i] = {type, item};
  }
}

void RecycleScrollView::HideItemList() {
  if (!_itemInfos) return;
  for (size_t i = 0; i < _itemInfos->size(); ++i) {
    ItemInfo& info = (*_itemInfos)[i];
    if (!info.itemObject) continue;
    // The slot is emptied before the hide callback runs, so GetVaildObject no longer returns this
    // node to the owner.
    GiveBack(info.type, std::exchange(info.itemObject, nullptr));
    _itemHideCB(static_cast<int>(i));
  }
  _itemInfos.reset();
  if (_layout) _layout->ClearItems();
}

// An item without a node is skipped, as SlideUpdate calls the refresh callback when it brings the
// item in.
void RecycleScrollView::RefreshItem(int index) {
  if (!_itemInfos || index < 0 || index >= static_cast<int>(_itemInfos->size())) return;
  const Ref<Node> item = (*_itemInfos)[index].itemObject;
  if (item && !_layout->IsOutOfRange(index)) _itemRefreshCB(item, index);
}

void RecycleScrollView::GotoItem(int index) {
  // Arms Update for as long as the tween lasts, so items come and go during the glide even while
  // CanInteract is false.
  if (_layout && _layout->GoToItem(index, TweenTime)) updateTimeRemaining = TweenTime;
}

std::vector<Ref<Node>> RecycleScrollView::GetVaildObject() const {
  std::vector<Ref<Node>> shown;
  if (!_itemInfos) return shown;
  for (const ItemInfo& info : *_itemInfos) {
    if (info.itemObject) shown.push_back(info.itemObject);
  }
  return shown;
}

OutsideType RecycleScrollView::GetItemOutsideType(int index) const {
  return _layout ? _layout->GetItemOutsideType(index) : OutsideType::InvalidIndex;
}

void RecycleScrollView::Update() {
  if (updateTimeRemaining <= 0) return;
  // Subtracting first gives one last pass at or after the end: 0.38 s at 0.1 s a frame makes four
  // passes, the last with -0.02 left.
  updateTimeRemaining -= platform::Clock::DeltaTime();
  SlideUpdate();
}

void RecycleScrollView::OnScroll(Vec2) {
  if (CanInteract) SlideUpdate();
}

// One pass in index order over the whole list. A node released at a high index is not yet pooled
// for a lower one, so scrolling back may clone an extra node that later passes reuse.
void RecycleScrollView::SlideUpdate() {
  if (!_itemInfos) return;
  for (size_t i = 0; i < _itemInfos->size(); ++i) {
    const int index = static_cast<int>(i);
    ItemInfo& info = (*_itemInfos)[i];
    const bool out = _layout->IsOutOfRange(index);
    if (out && info.itemObject) {
      GiveBack(info.type, std::exchange(info.itemObject, nullptr));
      _itemHideCB(index);
    } else if (!out && !info.itemObject) {
      const Ref<Node> item = TakeItem(info.type);
      // The slot stays empty, so the next pass tries again.
      if (!item) continue;
      item->SetLocalPosition(Vec3(_layout->ItemPos(index), 0));
      item->SetName(Format("{0}", index));
      _itemRefreshCB(item, index);
      info.itemObject = item;
    }
  }
}

// Reuses the node that has waited longest in the queue for this type, or clones the template under
// the content. Returns null when no template has that name; callers must test for it.
Ref<Node> RecycleScrollView::TakeItem(const std::string& type) {
  Ref<Node> item;
  if (auto* queue = &_itemPool[type]; !queue->empty()) {
    item = queue->front();
    queue->pop_front();
  }
  // Also covers an empty reference that came out of the queue.
  if (!item) {
    const auto found = ItemTempleteDic.find(type);
    if (found == ItemTempleteDic.end() || !found->second || !_contentRect) return nullptr;
    item = found->second->Clone(Ref<Node>(&_contentRect->GetNode()));
  }
  item->SetAsLastSibling();
  item->SetActive(true);
  return item;
}

void RecycleScrollView::GiveBack(const std::string& type, const Ref<Node>& item) {
  if (!item) return;
  _itemPool[type].push_back(item);
  item->SetActive(false);
  // Idle nodes go to the front of the sibling order and live ones to the back, so a node just
  // taken is the last sibling.
  item->SetAsFirstSibling();
}

void RecycleScrollView::OnDestroy() {
  _itemRefreshCB = nullptr;
  _itemHideCB = nullptr;
  _itemInfoCB = nullptr;
  _layout.reset();
  _contentRect = nullptr;
  _itemPool.clear();
}

// Layouts.

void RecycleScrollVerticalLayout::Init(int count, float width, float spaceing, float rowSpaceing,
                                       platform::ScrollView& view, Vec2 viewportSize) {
  // At least one column, because AddItem dereferences the smallest element of _columnLength.
  _columnCount = std::max(count, 1);
  _columnWidth = width;
  _spaceing = spaceing;
  _columnSpaceing = rowSpaceing;
  scroll = &view;
  _contentRect = view.Content();
  _viewportSize = viewportSize;
  _columnLength.assign(_columnCount, 0);
  _itemInfos.clear();
  // Reported but not refused: the columns then stand only rowSpaceing apart.
  if (width == 0) Logger::LogError("RecycleScroll初始化出错: RowWidth不能为0");
}

void RecycleScrollVerticalLayout::ResetContentPos() {
  // A tween still running would move the content away from the start again.
  if (_moveTweener.IsPlaying()) _moveTweener.Kill();
  _moveTweener = nullptr;
  if (_contentRect) _contentRect->SetAnchoredPosition({_contentRect->AnchoredPosition().x, 0});
}

void RecycleScrollHorizontalLayout::ResetContentPos() {
  if (_moveTweener.IsPlaying()) _moveTweener.Kill();
  _moveTweener = nullptr;
  if (_contentRect) _contentRect->SetAnchoredPosition({0, _contentRect->AnchoredPosition().y});
}

// Example with a spacing of 10: in a column already 100 long, an item 50 high gets y = -110 and
// the column becomes 160 long. An empty column takes no spacing, so its first item sits at 0.
Vec2 RecycleScrollVerticalLayout::AddItem(Vec2 size) {
  const auto shortest = std::ranges::min_element(_columnLength);  // the first of equals
  const int c = static_cast<int>(shortest - _columnLength.begin());
  const float length = *shortest;
  const float x = (_columnWidth + _columnSpaceing) * static_cast<float>(c);
  const float y = -(length + (length > kEmptyLength ? _spaceing : 0));
  _columnLength[c] = -y + size.y;
  _itemInfos.push_back({Vec3(x, y, 0), size});
  // The longest column sets the scrollable height, while the width stays that of the viewport.
  if (_contentRect) _contentRect->SetSizeDelta({_viewportSize.x, *std::ranges::max_element(_columnLength)});
  return {x, y};
}

// The same rule turned on its side: _columnLength holds row lengths, _columnWidth is the row
// height, and rows go downwards, hence the negative y.
Vec2 RecycleScrollHorizontalLayout::AddItem(Vec2 size) {
  const auto shortest = std::ranges::min_element(_columnLength);
  const int r = static_cast<int>(shortest - _columnLength.begin());
  const float length = *shortest;
  const float y = -(_columnWidth + _columnSpaceing) * static_cast<float>(r);
  const float x = length + (length > kEmptyLength ? _spaceing : 0);
  _columnLength[r] = x + size.x;
  _itemInfos.push_back({Vec3(x, y, 0), size});
  if (_contentRect) _contentRect->SetSizeDelta({*std::ranges::max_element(_columnLength), _viewportSize.y});
  return {x, y};
}

Vec2 RecycleScrollVerticalLayout::ItemPos(int index) const {
  if (index < 0 || index >= static_cast<int>(_itemInfos.size())) return Vec2(0);
  return Vec2(_itemInfos[index].position);
}

// The column count stays and the lengths return to zero, so the next AddItem starts at the top.
// The content keeps its size until then.
void RecycleScrollVerticalLayout::ClearItems() {
  _itemInfos.clear();
  std::ranges::fill(_columnLength, 0.0f);
}

std::pair<bool, bool> RecycleScrollVerticalLayout::Outside(int index) const {
  if (index < 0 || index >= static_cast<int>(_itemInfos.size())) {
    Logger::LogError("非法值");
    return {true, true};
  }
  const float oy = _contentRect ? _contentRect->AnchoredPosition().y : 0;
  const ItemInfo& item = _itemInfos[index];
  // Scrolling down raises oy. With a viewport 150 high, an item 100 high at y = -200 is past the
  // top once oy exceeds 301, and still below the bottom while oy is under 49.
  return {oy + item.position.y > item.size.y + kMargin, oy + item.position.y < -_viewportSize.y - kMargin};
}

std::pair<bool, bool> RecycleScrollHorizontalLayout::Outside(int index) const {
  if (index < 0 || index >= static_cast<int>(_itemInfos.size())) {
    Logger::LogError("非法值");
    return {true, true};
  }
  const float ox = _contentRect ? _contentRect->AnchoredPosition().x : 0;
  const ItemInfo& item = _itemInfos[index];
  // Scrolling right lowers ox. With a viewport 150 wide, an item 100 wide at x = 200 is past the
  // left once ox is under -301, and still beyond the right while ox is over -49.
  return {ox + item.position.x<-kMargin - item.size.x, ox + item.position.x> _viewportSize.x + kMargin};
}

bool RecycleScrollVerticalLayout::IsOutOfRange(int index) const {
  // Outside is virtual, so the horizontal layout shares this method and the next. A bad index
  // counts as out of range and is never given a node.
  const auto [start, end] = Outside(index);
  return start || end;
}

OutsideType RecycleScrollVerticalLayout::GetItemOutsideType(int index) const {
  if (index < 0 || index >= static_cast<int>(_itemInfos.size())) return OutsideType::InvalidIndex;
  const auto [start, end] = Outside(index);
  if (start) return OutsideType::TopOrLeft;
  if (end) return OutsideType::BottomOrRight;
  return OutsideType::InView;
}

bool RecycleScrollVerticalLayout::GoToItem(int index, float time) {
  // The earlier glide stops even when this request is then turned down.
  if (_moveTweener.IsPlaying()) _moveTweener.Kill();
  if (index < 0 || index >= static_cast<int>(_itemInfos.size()) || !scroll || !_contentRect) return false;
  const float content = _contentRect->Height();
  const float view = _viewportSize.y;
  // Nothing to scroll, and the division below needs a positive difference.
  if (content <= view) return false;
  // The normalised position is 1 at the top and 0 at the bottom. With content 500 and view 200, an
  // item at -110 gives -110 / 300 + 1, about 0.63; one at -450 is held at -300 and gives 0.
  const float a = std::max(_itemInfos[index].position.y, view - content);
  _moveTweener = platform::TweenScrollY(*scroll, a / (content - view) + 1, time);
  return true;
}

bool RecycleScrollHorizontalLayout::GoToItem(int index, float time) {
  if (_moveTweener.IsPlaying()) _moveTweener.Kill();
  if (index < 0 || index >= static_cast<int>(_itemInfos.size()) || !scroll || !_contentRect) return false;
  const float content = _contentRect->Width();
  const float view = _viewportSize.x;
  if (content <= view) return false;
  // Here 0 is the left end and 1 the right: with content 500 and view 200, an item at 450 is held
  // at 300 and gives 1.
  const float a = std::min(_itemInfos[index].position.x, content - view);
  _moveTweener = platform::TweenScrollX(*scroll, a / (content - view), time);
  return true;
}

}  // namespace fern
