/*
 * Runs the pet backpack's screens: the entry button with its tips, the window with chain cards on
 * the left and the chosen chain's parcels below, and the popup that sells more seats. The stored
 * pets belong to PetBackPackProxy; these classes read it, redraw and pass it drags and removals.
 * Bus messages report changes back, and the presenters answer them by refreshing lists or playing
 * a tip. Screen rectangles are registered with the proxy while a view is open and withdrawn when
 * it hides. Views build their parts in OnLoaded, and presenters fill them in OnOpen.
 */
#include "heroes/pets/views/ui_pets_back_pack_views.h"

#include <algorithm>

#include "ads_analytics/bi_parameters.h"
#include "ads_analytics/messages.h"
#include "ads_analytics/obtain_path.h"
#include "base/format.h"
#include "config/localization.h"
#include "config/table_datas.h"
#include "config/table_row.h"
#include "core/game_server.h"
#include "core/messages.h"
#include "heroes/messages.h"
#include "heroes/pets/pet_back_pack_proxy.h"
#include "heroes/pets/views/pets_backpack_helpers.h"
#include "hud/messages.h"
#include "map/global_grid.h"
#include "map/messages.h"
#include "merge/drops/drop_entity_data.h"
#include "merge/drops/messages.h"
#include "platform/app/clock.h"
#include "platform/app/log.h"
#include "platform/draw/camera.h"
#include "platform/draw/screen.h"
#include "platform/scene/node.h"
#include "platform/widgets/button.h"
#include "platform/widgets/image.h"
#include "platform/widgets/rect_layout.h"
#include "platform/widgets/text.h"
#include "shop/pay_proxy.h"
#include "shop/pay_type.h"
#include "sprites/data/parcel_sprite_data.h"
#include "ui/core/ui_define.h"
#include "ui/core/ui_manager.h"
#include "ui/motion/tween_template.h"
#include "ui/widgets/quality_system.h"
#include "ui/widgets/recycle_scroll_view.h"
#include "ui/widgets/ui_buy_button.h"
#include "ui/widgets/ui_common_tools.h"
#include "ui/widgets/ui_image_size_helper.h"

namespace fern {

namespace {

constexpr int kBackpackSystemId = 212;
constexpr double kTipSeconds = 2.0;
constexpr float kDepth = 10;
constexpr int kNoRoomClue = 4;

PetBackPackProxy* Backpack() { return GameServer::GetInstance().petBackPackProxy.Get(); }

// Projects a node to screen pixels through the UI camera. With no UI camera the node's own x and y
// are taken as the screen point.
Vec2 UIScreenPoint(const Ref<platform::Node>& node) {
  const Ref<platform::Camera>& camera = UIManager::GetInstance().UICamera();
  return camera ? Vec2(camera->WorldToScreenPoint(node->Position())) : Vec2(node->Position());
}

// Turns two corner marker nodes into a screen rectangle; a missing marker gives an empty one. The
// result is a snapshot, so a node that moves later needs a new call.
Rect AreaOf(const Ref<platform::Node>& min, const Ref<platform::Node>& max) {
  if (!min || !max) return {};
  return ScreenRect(UIScreenPoint(min), UIScreenPoint(max));
}

std::string CountText(int stored, int capacity) { return Format("{0}/{1}", stored, capacity); }

int Quality(int tableId) { return TableRow("table_article", tableId).Int("ArticleQuality", 0); }

// Outlines of the count on a chain's card, by quality 2 to 4.
const Color kColorArr[] = {Color::FromBytes(162, 87, 45, 255), Color::FromBytes(121, 121, 121, 255),
                           Color::FromBytes(237, 117, 44, 255)};

// Fits a pet's picture into the card's BG box, with 120 by 120 as the size when BG has no layout.
// BG/Spine may be absent and is looked up with TryChild for that reason.
void ShowParcelIcon(int tableId, const UIElement& card) {
  const Ref<platform::Node> bg = card.Child("BG");
  const auto box = bg->GetComponent<platform::RectLayout>();
  UIImageSizeHelper::SetImageSize(tableId, card.Get<platform::Image>("BG/Icon"), {0, 0, 0},
                                  box ? box->Size() : Vec2(120, 120), card.TryChild("BG/Spine"));
}

}  // namespace

// The entry button.

UIPetsBackPackEntryPresenter::UIPetsBackPackEntryPresenter() = default;
UIPetsBackPackEntryPresenter::~UIPetsBackPackEntryPresenter() = default;

// Pairs tips with types by position, so the caller must pass Complete, Full, Unable, Move in
// exactly this order. It has to run before a tip is played, because Play looks the tip up here and
// opens it directly.
void UIPetsBackPackEntryPresenter::SetTips(const std::array<Ref<platform::Node>, 4>& tips) {
  const BackPackAnimationType types[] = {BackPackAnimationType::Complete, BackPackAnimationType::Full,
                                         BackPackAnimationType::Unable, BackPackAnimationType::Move};
  for (int i = 0; i < 4; ++i) _animationDic[types[i]] = std::make_unique<BackPackAnimation>(tips[i]);
}

// The fly controller is created before the subscriptions, since OnClickToAdd uses it as soon as a
// message comes. The count is set here once; later changes reach the view's SetCount through its
// PetBackpackGridCount.
void UIPetsBackPackEntryPresenter::OnOpen() {
  UIPetsBackPackEntryView& view = View();
  if (PetBackPackProxy* backpack = Backpack()) {
    backpack->AddUIArea(PetBackpackAreaType::Entry_Area,
                        AreaOf(view.Child("Panel/Anchor/Min"), view.Child("Panel/Anchor/Max")));
  }
  _petsBackPackFlyController = Make<PetsBackPackFlyController>();
  _petsBackPackFlyController->SetFlyParent(view.Child("Panel/FlyParent"));
  if (PetBackPackProxy* backpack = Backpack()) {
    view.SetCount(backpack->BackPackStorageCount(), backpack->BackpackTotalGridCount());
  }
  subscriptions.Add(MSG_BACKPACK_CLICK_TO_ADD_SCENE_ITEM, {this, &UIPetsBackPackEntryPresenter::OnClickToAdd});
  subscriptions.Add(MSG_BACKPACK_DRAG_TO_ADD_SCREEN_ITEM, {this, &UIPetsBackPackEntryPresenter::OnDragToAdd});
  subscriptions.Add(MSG_BACKPACK_DRAG_SCENE_ITEM, {this, &UIPetsBackPackEntryPresenter::OnDragScene});
}

void UIPetsBackPackEntryPresenter::OnHide() {
  if (PetBackPackProxy* backpack = Backpack()) backpack->RemoveUIArea(PetBackpackAreaType::Entry_Area);
  subscriptions.Clear();
  if (_petsBackPackFlyController) _petsBackPackFlyController->Release();
}

int UIPetsBackPackEntryPresenter::Flying() const {
  return _petsBackPackFlyController ? _petsBackPackFlyController->Flying() : 0;
}

void UIPetsBackPackEntryPresenter::Update() {
  if (_petsBackPackFlyController) _petsBackPackFlyController->Update();
  if (_currentAnimationType == BackPackAnimationType::None) return;
  // Tips last two seconds by the startup clock: one shown at 10.0 is still up at 12.0 and closes
  // at the first update after that.
  if (platform::Clock::RealTimeSinceStartup() - _showTime <= kTipSeconds) return;
  _animationDic[_currentAnimationType]->Close();
  _currentAnimationType = BackPackAnimationType::None;
}

// A tip that already shows is neither restarted nor given more time.
void UIPetsBackPackEntryPresenter::Play(BackPackAnimationType type) {
  if (type == _currentAnimationType) return;
  // One tip at a time: the old one closes before the new one opens, and the time starts afresh, so
  // the new tip has its full two seconds.
  if (_currentAnimationType != BackPackAnimationType::None) _animationDic[_currentAnimationType]->Close();
  _currentAnimationType = type;
  _animationDic[type]->Open();
  _showTime = platform::Clock::RealTimeSinceStartup();
}

void UIPetsBackPackEntryPresenter::OnClickToAdd(int spriteId, int tableId) {
  _petsBackPackFlyController->AddItem(spriteId, tableId,
                                      {this, [this](int) { Play(BackPackAnimationType::Complete); }});
}

void UIPetsBackPackEntryPresenter::OnDragToAdd(int, int, PetsBackpackEnable enable) {
  switch (enable) {
    case PetsBackpackEnable::Unable: Play(BackPackAnimationType::Unable); break;
    case PetsBackpackEnable::NoGrid: UIManager::GetInstance().Open(UIDefine::UIPetsBackpackBuySeatsView); break;
    case PetsBackpackEnable::Enable: Play(BackPackAnimationType::Complete); break;
  }
}

void UIPetsBackPackEntryPresenter::OnDragScene(int, bool over) {
  // Leaving the button closes nothing: the Move tip runs out in Update. Repeated messages while
  // hovering do not prolong it, because Play ignores the type already shown.
  if (over) Play(BackPackAnimationType::Move);
}

void UIPetsBackPackEntryView::OnCtor() {
  m_presenter = MakePresenter<UIPetsBackPackEntryPresenter>();
  _petBackpackGridCount = Make<PetBackpackGridCount>(Action<int, int>{this, &UIPetsBackPackEntryView::SetCount});
}

void UIPetsBackPackEntryView::OnLoaded() {
  const PetBackPackProxy* backpack = Backpack();
  // A backpack not yet unlocked hides the whole anchor; SystemOpenFunc shows it when system 212
  // opens.
  Show("Panel/Anchor", backpack && backpack->BackpackIsOpen());
  m_presenter->SetTips({Child("Panel/Anchor/Mask/CompleteTips"), Child("Panel/Anchor/Mask/FullTips"),
                        Child("Panel/Anchor/Mask/UnableTips"), Child("Panel/Anchor/Mask/MoveTips")});
  OnClick("Panel/Anchor/BackpackBtn", {this, &UIPetsBackPackEntryView::OnBackpackClick});
}

void UIPetsBackPackEntryView::RefreshLocalization() {
  SetLocalized("Panel/Anchor/Mask/CompleteTips/Text", "入库完成");
  SetLocalized("Panel/Anchor/Mask/FullTips/Text", "已满");
  SetLocalized("Panel/Anchor/Mask/UnableTips/Text", "拖动生物到背包图标无法入库提示");
  SetLocalized("Panel/Anchor/Mask/MoveTips/Text", "拖动生物到背包图标提示");
}

void UIPetsBackPackEntryView::OnOpen(const Ptr<IUIModel>&) {
  m_presenter->OnOpen();
  _petBackpackGridCount->Init();
  subscriptions.Add(MSG_SYSTEM_OPEN, {this, &UIPetsBackPackEntryView::SystemOpenFunc});
}

void UIPetsBackPackEntryView::OnHide() {
  m_presenter->OnHide();
  _petBackpackGridCount->Release();
  subscriptions.Clear();
}

void UIPetsBackPackEntryView::Update(float) { m_presenter->Update(); }

void UIPetsBackPackEntryView::SetCount(int stored, int capacity) {
  SetText("Panel/Anchor/BackpackBtn/CountText", CountText(stored, capacity));
}

void UIPetsBackPackEntryView::SystemOpenFunc(int systemId, int64_t) {
  if (systemId == kBackpackSystemId) Show("Panel/Anchor");
}

// The window takes the screen; only the exchange's button stays.
void UIPetsBackPackEntryView::OnBackpackClick() {
  UIManager& views = UIManager::GetInstance();
  views.Close(UIDefine::UIPetsBackPackEntryView);
  views.RemoveOtherViewsOutOfTheViewPort({UIDefine::UIExchangeBtnView}, true);
  views.Open(UIDefine::UIPetsBackPackView);
}

// The chains' cards.

UIPetsBackPackGroupItem::UIPetsBackPackGroupItem(const Ptr<PetsBackpackGroupData>& data, bool select,
                                                 Action<int> selectEvent)
    : _data(data),
      _articleQuality(data->ListCount() > 0 ? Quality(data->GetData(0)->ID) : 0),
      _selectEvent(std::move(selectEvent)),
      _select(select) {}

int UIPetsBackPackGroupItem::ChainId() const { return _data->ChainId(); }

// Draws the card onto a row that the scroll view lends and reuses. The chain's cover picture from
// table_encyclopaedia is preferred; without one the first pet's icon stands in.
void UIPetsBackPackGroupItem::Refresh(const Ref<platform::Node>& item) {
  const UIElement card(item);
  const std::string cover = OrEmpty(TableDatas::GetData("table_encyclopaedia", _data->ChainId(), "ChainCoverImage"));
  if (!cover.empty()) {
    card.SetSprite("BG/Icon", cover);
  } else if (_data->ListCount() > 0) {
    ShowParcelIcon(_data->GetData(0)->ID, card);
  }
  QualitySystem::GetInstance().GetQualityCountBT(card.Get<platform::Image>("BG/CountBG"), _articleQuality - 1);
  card.SetText("BG/CountText", ToText(_data->PetsCount()));
  // The colour index is the quality less two: quality 3 reads entry 1, (121, 121, 121). The test
  // keeps the index within the three entries; quality 0, given to an empty group, has no colour.
  if (_articleQuality >= 2 && _articleQuality <= 4) {
    const auto text = card.Get<platform::Text>("BG/CountText");
    platform::Underlay outline = text->GetUnderlay();
    outline.color = kColorArr[_articleQuality - 2];
    // Raises a thin outline to 0.2 and leaves a thicker one alone: 0.1 becomes 0.2, 0.35 stays.
    outline.dilate = std::max(outline.dilate, 0.2f);
    text->SetUnderlay(outline);
  }
  const auto button = card.Get<platform::Button>("ClickArea");
  // The row may have served another card, whose handler has to go or one tap would select two
  // chains.
  button->onClick.Clear();
  // The handler holds a bare pointer to this card. The card must stay where it is in the list
  // while rows are bound to it, so the list is filled completely before the scroll view draws.
  button->onClick.Add(Action<>::Unowned([this] { OnClick(); }));
  _selectTr = card.Child("BG/Select");
  _selectTr->SetActive(_select);
}

void UIPetsBackPackGroupItem::SetSelect(bool select) {
  // Kept even when no row shows the card, so that the next Refresh draws the right mark.
  _select = select;
  if (_selectTr) _selectTr->SetActive(select);
}

void UIPetsBackPackGroupItem::OnClick() {
  const int chain = _data->ChainId();
  // The owner's callback moves the selection mark at once; the message then has
  // UIPetsBackPackPresenter load the chain's parcels.
  if (_selectEvent) _selectEvent(chain);
  Notify(MSG_BACKPACK_GROUP_SELECT_CHAIN, chain);
}

void UIPetsBackPackGroupView::Bind(const Ref<platform::Node>& scroll) {
  const UIElement side(scroll->Parent());
  _areaMin = side.Child("Area/Min");
  _areaMax = side.Child("Area/Max");
  _itemScrollView = scroll->GetComponent<RecycleScrollView>();
  _itemScrollView->Init({&owner,
                         [this](Ref<platform::Node> item, int index) {
                           // An index past the end is ignored: the scroll view may still ask for
                           // rows of a longer list that was just replaced.
                           if (index < int(_itemList.size())) _itemList[index].Refresh(item);
                         }},
                        {&owner, [this](int index) {
                           if (index < int(_itemList.size())) _itemList[index].Hide();
                         }});
}

Rect UIPetsBackPackGroupView::Area() const { return AreaOf(_areaMin, _areaMax); }

// Rebuilds the cards for one filter and scrolls to the chosen chain. If the filter leaves that
// chain out, no card is marked and the list goes to its start.
void UIPetsBackPackGroupView::Refresh(PetBackPackType type, int selectChain) {
  _goIndex = 0;
  _itemList.clear();
  if (PetBackPackProxy* backpack = Backpack()) {
    for (const Ptr<PetsBackpackGroupData>& group : backpack->GetGroupData(type)) {
      const bool selected = group->ChainId() == selectChain;
      // Read before the card is appended, so it equals that card's index: with two cards already
      // in the list the chosen one gets 2.
      if (selected) _goIndex = int(_itemList.size());
      _itemList.emplace_back(group, selected, Action<int>{&owner, [this](int chain) { SelectChange(chain); }});
    }
  }
  _itemScrollView->HideItemList();
  _itemScrollView->RefreshItemList(int(_itemList.size()), true);
  _itemScrollView->GotoItem(_goIndex);
}

void UIPetsBackPackGroupView::HideCards() {
  if (_itemScrollView) _itemScrollView->HideItemList();
}

void UIPetsBackPackGroupView::SelectChange(int chain) {
  for (UIPetsBackPackGroupItem& card : _itemList) card.SetSelect(card.ChainId() == chain);
}

// The parcels' cards.

UIPetsBackPackHandleItem::UIPetsBackPackHandleItem(const Ptr<ParcelSpriteData>& data, bool isNew, DragEvent drag,
                                                   ClickEvent click)
    : _data(data), _isNew(isNew), _dragUIEvent(std::move(drag)), _clickEvent(std::move(click)) {}

void UIPetsBackPackHandleItem::Refresh(const Ref<platform::Node>& item) {
  const UIElement card(item);
  _itemTr = item;
  _bg = card.Child("BG");
  // DragScreenItem may have hidden BG on this row, and a reused row keeps that state.
  _bg->SetActive(true);
  ShowParcelIcon(_data->ID, card);
  card.SetText("BG/LevelText", Format("lv{0}", TableRow("table_article", _data->ID).Int("ArticleLevel", 1)));
  card.SetText("BG/CountText", Format("x{0}", _data->Count));
  _removeAnchors = card.Child("RemoveAnchors");
  const Ref<platform::Node> area = card.Child("ClickArea");
  const auto button = area->GetComponent<platform::Button>();
  button->onClick.Clear();
  button->onClick.Add(Action<>::Unowned([this] {
    if (_clickEvent) _clickEvent(_data, _removeAnchors);
  }));
  Ref<BackpackDrag> drag = area->GetComponent<BackpackDrag>();
  // A reused row already carries the component; a second one would stay on the row without a
  // handler.
  if (!drag) drag = area->AddComponent<BackpackDrag>();
  drag->SetHandleEvent(Action<PetBackPeckHandleType, Vec2>::Unowned([this](PetBackPeckHandleType type, Vec2 point) {
    if (_dragUIEvent) _dragUIEvent(_data, type, point);
  }));
  // A new parcel's card grows from nothing once. The flag is dropped right away, so scrolling the
  // card out and back does not replay it. Other cards set full scale themselves, since a reused
  // row may have been left at another size.
  if (_isNew) {
    _bg->SetLocalScale({0, 0, 0});
    TweenTemplate::ScaleSequence(*_bg, {0.5f, 0.3f, 0.3f}, {0, 1.25f, 1});
    _isNew = false;
  } else {
    _bg->SetLocalScale({1, 1, 1});
  }
}

// Collects the list's nodes and hides the drag picture, the popup and the drag hint, which show
// only during their own actions. dragItem and removeTips lie outside the list's own panel and are
// therefore passed in.
void UIPetsBackPackHandleView::Bind(const Ref<platform::Node>& scroll, const Ref<platform::Node>& dragItem,
                                    const Ref<platform::Node>& removeTips) {
  const UIElement side(scroll->Parent());
  _areaMin = side.Child("Area/Min");
  _areaMax = side.Child("Area/Max");
  _tipsText = side.Child("TipsText");
  _dragTipsText = side.Child("DragTipsText");
  _categoryText = side.Child("CategoryText");
  _dragRt = dragItem;
  _removeTips = removeTips;
  _itemScrollView = scroll->GetComponent<RecycleScrollView>();
  _itemScrollView->Init({&owner,
                         [this](Ref<platform::Node> item, int index) {
                           if (index < int(_itemList.size())) _itemList[index].Refresh(item);
                         }},
                        {&owner, [](int) {}});
  UIElement(removeTips).OnClick("RemoveBtn", {&owner, [this] { OnRemove(); }});
  _dragTipsText->SetActive(false);
  _removeTips->SetActive(false);
  _dragRt->SetActive(false);
}

void UIPetsBackPackHandleView::RefreshLocalization() {
  if (!_tipsText) return;
  UIElement(_tipsText).SetLocalized("", "生物信息栏文本");
  UIElement(_dragTipsText).SetLocalized("", "生物信息栏提示语");
  UIElement(_removeTips).SetLocalized("Text", "移出hud文本");
  UIElement(_removeTips).SetLocalized("RemoveBtn/Text", "按钮移出");
}

Rect UIPetsBackPackHandleView::Area() const { return AreaOf(_areaMin, _areaMax); }

void UIPetsBackPackHandleView::Open() {
  subscriptions.Add(MSG_FINGER_GESTURE_DOWN, {&owner, [this](Vec2 point) { OnGestureDown(point); }});
  // New marks left from the last time the window was open are dropped, so the first list does not
  // animate. UIPetsBackPackView::OnOpen calls this before its first refresh.
  _newHash.clear();
}

void UIPetsBackPackHandleView::Hide() {
  if (_itemScrollView) _itemScrollView->HideItemList();
  subscriptions.Clear();
  if (_removeTips) _removeTips->SetActive(false);
}

// Shows one chain's parcels, sorted, from the first one on. A chain for which the proxy has no
// group gives an empty list and an empty heading.
void UIPetsBackPackHandleView::Refresh(int chain) {
  _selectChainId = chain;
  _itemList.clear();
  Ptr<PetsBackpackGroupData> group;
  if (PetBackPackProxy* backpack = Backpack()) group = backpack->GetGroupData(chain);
  if (group) {
    group->Sort();
    for (int i = 0; i < group->ListCount(); ++i) {
      const Ptr<ParcelSpriteData>& parcel = group->GetData(i);
      _itemList.emplace_back(
          parcel, _newHash.contains(parcel->ID),
          UIPetsBackPackHandleItem::DragEvent{&owner, [this](Ptr<ParcelSpriteData> data, PetBackPeckHandleType type,
                                                             Vec2 point) { OnDrag(data, type, point); }},
          UIPetsBackPackHandleItem::ClickEvent{
              &owner, [this](Ptr<ParcelSpriteData> data, Ref<platform::Node> anchors) { OnClick(data, anchors); }});
    }
  }
  // The marks count for one refresh; kept longer, each later redraw would pop the same cards in
  // again.
  _newHash.clear();
  const std::string nameKey = OrEmpty(TableDatas::GetData("table_encyclopaedia", chain, "ChainGroupNameKey"));
  // The heading joins name and count: 12 pets read as the name followed by x12, or just x12 when
  // the chain has no name key.
  UIElement(_categoryText)
      .SetText("", chain < 1 || !group
                       ? std::string()
                       : Format("{0}x{1}", nameKey.empty() ? "" : Localize(nameKey), group->PetsCount()));
  _itemScrollView->HideItemList();
  _itemScrollView->RefreshItemList(int(_itemList.size()), true);
  _itemScrollView->GotoItem(0);
}

// While a pet is dragged on the map, the cards give way to a hint in the same strip. DragScreenEnd
// undoes it, and the presenter calls that first for each outcome of the drag.
void UIPetsBackPackHandleView::DragScreenItem() {
  for (UIPetsBackPackHandleItem& card : _itemList) {
    if (card.Root()) UIElement(card.Root()).Hide("BG");
  }
  _dragTipsText->SetActive(true);
}

void UIPetsBackPackHandleView::DragScreenEnd() {
  for (UIPetsBackPackHandleItem& card : _itemList) {
    if (card.Root()) UIElement(card.Root()).Show("BG");
  }
  _dragTipsText->SetActive(false);
}

// Drives a drag out of the list. One picture, _dragRt, is shared by the cards, shown at the start
// and hidden at the end, while each begin, move and end goes on to the proxy with its screen
// point.
void UIPetsBackPackHandleView::OnDrag(const Ptr<ParcelSpriteData>& data, PetBackPeckHandleType type, Vec2 point) {
  PetBackPackProxy* backpack = Backpack();
  if (!backpack || !data) return;
  switch (type) {
    case PetBackPeckHandleType::BeginDrag: {
      _dragRt->SetActive(true);
      ShowParcelIcon(data->ID, UIElement(_dragRt));
      const Ref<platform::Camera> camera = platform::Camera::Main();
      const Vec3 world = camera ? camera->ScreenToWorldPoint({point, kDepth}) : Vec3(point, 0);
      Notify(MSG_PARCEL_CREATE, backpack->ParcelTableId(), world, data->ID);
      backpack->BeginDrag(data->ID, point, _dragRt, PetsBackpackDragType::UI);
      break;
    }
    case PetBackPeckHandleType::Drag: backpack->Drag(data->ID, point, PetsBackpackDragType::UI); break;
    case PetBackPeckHandleType::EndDrag:
      backpack->EndDrag(data->ID, point, PetsBackpackDragType::UI);
      _dragRt->SetActive(false);
      break;
    case PetBackPeckHandleType::Drop: break;
  }
}

void UIPetsBackPackHandleView::OnClick(const Ptr<ParcelSpriteData>& data, const Ref<platform::Node>& anchors) {
  _removeData = data;
  const Ref<platform::Node> parent = _removeTips->Parent();
  const auto parentBox = parent ? parent->GetComponent<platform::RectLayout>() : nullptr;
  const auto tipsBox = _removeTips->GetComponent<platform::RectLayout>();
  // The popup is placed in its parent's coordinates at the card's anchor. If a layout is missing
  // it still opens, at its last position.
  if (parentBox && tipsBox && anchors) {
    tipsBox->SetAnchoredPosition(
        parentBox->ScreenToLocal(UIScreenPoint(anchors), UIManager::GetInstance().UICamera().Get()));
  }
  _removeTips->SetActive(true);
}

// A touch outside the popup closes it; a touch inside must leave it open, or the button would
// vanish before its click arrives. The point is tested as a rectangle of zero size.
void UIPetsBackPackHandleView::OnGestureDown(Vec2 screenPoint) {
  if (!_removeTips || !_removeTips->ActiveSelf()) return;
  const UIElement tips(_removeTips);
  const Rect box = AreaOf(tips.Child("Min"), tips.Child("Max"));
  if (!RectsTouch(box, {screenPoint.x, screenPoint.y, 0, 0})) _removeTips->SetActive(false);
}

// One of the parcel comes out in the middle of the view, or as near to it as there is room.
void UIPetsBackPackHandleView::OnRemove() {
  _removeTips->SetActive(false);
  if (!_removeData) return;
  const TableRow row("table_article", _removeData->ID);
  const Cell footprint(row.Int("SizeWidth", 1), row.Int("SizeHeight", 1));
  // On a 1080 by 1920 screen the centre is (540, 960); it is turned into the map cell that the
  // search gets as its source.
  const Vec2 centre = platform::Screen::Size() * 0.5f;
  const Ref<platform::Camera> camera = platform::Camera::Main();
  const Vec3 world = camera ? camera->ScreenToWorldPoint({centre, kDepth}) : Vec3(0);
  DropEntityData drop;
  drop.sourcePosition = GlobalGrid::ConvertWorldToCell(world);
  drop.dropPlaceType = DropPlaceType::STANDARD;
  // The cell comes through the callback, and _removeData has to last until then; OnFindCell
  // finishes the removal.
  Notify(MSG_FIND_CELL, drop, footprint,
         Action<bool, Cell>{&owner, [this](bool found, Cell cell) { OnFindCell(found, cell); }});
}

// Nothing leaves the backpack unless a cell was found: without one the player only sees a text
// from table_text_clues.
void UIPetsBackPackHandleView::OnFindCell(bool found, Cell cell) {
  if (!found) {
    const std::string key = OrEmpty(TableDatas::GetData("table_text_clues", kNoRoomClue, "TextKey"));
    UICommonTools::GetInstance().ShowCommonTips(key.empty() ? std::string() : Localize(key));
    return;
  }
  const Ref<platform::Camera> camera = platform::Camera::Main();
  const Vec3 world = GlobalGrid::ConvertCellToWorld(cell);
  const Vec2 screen = camera ? Vec2(camera->WorldToScreenPoint(world)) : Vec2(world);
  if (PetBackPackProxy* backpack = Backpack(); backpack && _removeData) {
    backpack->RemoveDataFromBackPackSpawnSprite(_removeData->ID, screen);
  }
  // Cleared so that another answer cannot take out a second one for the same request.
  _removeData = nullptr;
}

// The window.

UIPetsBackPackPresenter::UIPetsBackPackPresenter() = default;
UIPetsBackPackPresenter::~UIPetsBackPackPresenter() = default;

// The order matters here: controllers are made before the subscriptions, whose handlers use them
// directly, and the first group is chosen before the view calls ChangeType, which draws from
// _currentSelectChain.
void UIPetsBackPackPresenter::OnOpen() {
  UIPetsBackPackView& view = View();
  PetBackPackProxy* backpack = Backpack();
  if (backpack) {
    backpack->AddUIArea(PetBackpackAreaType::Group_Preview_Area, view.Groups().Area());
    backpack->AddUIArea(PetBackpackAreaType::Handle_Area, view.Handle().Area());
  }
  _petsBackPackFlyController = Make<PetsBackPackFlyController>();
  _petsBackPackFlyController->SetFlyParent(view.Child("Panel/FlyParent"));
  _petsBackpackShowComplete = std::make_unique<PetsBackpackShowComplete>(
      view.Child("Panel/FlyParent/CompleteTips"), Action<int>{this, &UIPetsBackPackPresenter::CompleteDone});
  _petsBackpackOpenClose = Make<PetsBackpackOpenClose>();
  _petsBackpackOpenClose->Init();
  _petsBackpackOpenClose->Open();
  Notify(MSG_HUD_NOTIFYHUD_ALL_HIDE);
  if (backpack) {
    const std::vector<Ptr<PetsBackpackGroupData>> groups = backpack->GetGroupData(PetBackPackType::ALL);
    if (!groups.empty()) _currentSelectChain = groups.front()->ChainId();
    view.SetCount(backpack->BackPackStorageCount(), backpack->BackpackTotalGridCount());
  }
  subscriptions.Add(MSG_BACKPACK_CLICK_TO_ADD_SCENE_ITEM, {this, &UIPetsBackPackPresenter::OnClickToAdd});
  subscriptions.Add(MSG_BACKPACK_DRAG_TO_ADD_SCREEN_ITEM, {this, &UIPetsBackPackPresenter::OnDragToAdd});
  subscriptions.Add(MSG_BACKPACK_DRAG_SCENE_ITEM, {this, &UIPetsBackPackPresenter::OnDragScene});
  subscriptions.Add(MSG_BACKPACK_REMOVE_ITEM, {this, &UIPetsBackPackPresenter::OnRemoveItem});
  subscriptions.Add(MSG_BACKPACK_GROUP_SELECT_CHAIN, {this, &UIPetsBackPackPresenter::OnSelectChain});
}

// Mirrors OnOpen: areas go, messages stop, then the controllers are released. The selection
// returns to -1, so the next opening starts from the first group again.
void UIPetsBackPackPresenter::OnHide() {
  if (PetBackPackProxy* backpack = Backpack()) {
    backpack->RemoveUIArea(PetBackpackAreaType::Group_Preview_Area);
    backpack->RemoveUIArea(PetBackpackAreaType::Handle_Area);
  }
  subscriptions.Clear();
  if (_petsBackPackFlyController) _petsBackPackFlyController->Release();
  if (_petsBackpackShowComplete) _petsBackpackShowComplete->Release();
  _currentSelectChain = -1;
  if (_petsBackpackOpenClose) {
    _petsBackpackOpenClose->Close();
    _petsBackpackOpenClose->Release();
  }
  Notify(MSG_HUD_NOTIFYHUD_ALL_SHOW);
}

void UIPetsBackPackPresenter::Update(float deltaTime) {
  if (_petsBackPackFlyController) _petsBackPackFlyController->Update();
  if (_petsBackpackShowComplete) _petsBackpackShowComplete->Update(deltaTime);
}

// Redraws the window for a filter: marks, chain cards, then parcels. The chosen chain is kept even
// if the filter leaves it out, so its parcels stay in view without a marked card.
void UIPetsBackPackPresenter::ChangeType(PetBackPackType type) {
  _packType = type;
  UIPetsBackPackView& view = View();
  const char* markers[] = {"Panel/Left/ToggleGroup/All/Select", "Panel/Left/ToggleGroup/Gold/Select",
                           "Panel/Left/ToggleGroup/Silver/Select", "Panel/Left/ToggleGroup/Copper/Select"};
  // The marker order has to follow the enum's values: All is 0, Gold 1, Silver 2, Copper 3.
  for (int i = 0; i < 4; ++i) view.Show(markers[i], i == int(type));
  view.Groups().Refresh(_packType, _currentSelectChain);
  view.Handle().Refresh(_currentSelectChain);
}

// A stored article's chain is chosen, under the filter of its quality unless all show.
void UIPetsBackPackPresenter::CompleteDone(int tableId) {
  // Must come before ChangeType, whose refresh reads the new marks and then clears them.
  View().Handle().AddNew(tableId);
  const int quality = Quality(tableId);
  _currentSelectChain = TableRow("table_merge", tableId).Int("ChainGroupID", -1);
  // The filter is 5 less the quality: quality 4 gives 1, Gold; 3 gives 2, Silver; 2 gives 3,
  // Copper.
  ChangeType(_packType == PetBackPackType::ALL ? PetBackPackType::ALL : PetBackPackType(5 - quality));
}

// A flown pet takes the same path as a dragged one: the callback calls ShowComplete, which was
// built with CompleteDone as its own callback.
void UIPetsBackPackPresenter::OnClickToAdd(int spriteId, int tableId) {
  _petsBackPackFlyController->AddItem(spriteId, tableId,
                                      {this, [this](int id) { _petsBackpackShowComplete->ShowComplete(id); }});
}

void UIPetsBackPackPresenter::OnDragToAdd(int, int tableId, PetsBackpackEnable enable) {
  View().Handle().DragScreenEnd();
  switch (enable) {
    // An unsuitable pet is only logged in the window, whereas the entry button shows a tip for it.
    case PetsBackpackEnable::Unable: platform::Log::Error(Format("Article:{0}  unable to backpack", tableId)); break;
    case PetsBackpackEnable::NoGrid: UIManager::GetInstance().Open(UIDefine::UIPetsBackpackBuySeatsView); break;
    case PetsBackpackEnable::Enable: _petsBackpackShowComplete->ShowComplete(tableId); break;
  }
}

void UIPetsBackPackPresenter::OnDragScene(int, bool) { View().Handle().DragScreenItem(); }

// A removal can change counts or empty a whole chain, so the left list is rebuilt too. The parcels
// shown become those of the removed pet's chain, while _currentSelectChain stays as it was.
void UIPetsBackPackPresenter::OnRemoveItem(int tableId) {
  UIPetsBackPackView& view = View();
  view.Groups().Refresh(_packType, _currentSelectChain);
  view.Handle().Refresh(TableRow("table_merge", tableId).Int("ChainGroupID", -1));
}

// The group list is left alone: SelectChange has already moved its mark, and a rebuild would
// destroy the card whose click is being handled.
void UIPetsBackPackPresenter::OnSelectChain(int chain) {
  _currentSelectChain = chain;
  View().Handle().Refresh(chain);
}

void UIPetsBackPackView::OnCtor() {
  m_presenter = MakePresenter<UIPetsBackPackPresenter>();
  _petBackpackGridCount = Make<PetBackpackGridCount>(Action<int, int>{this, &UIPetsBackPackView::SetCount});
}

void UIPetsBackPackView::OnLoaded() {
  OnClick("Panel/CloseBtn", {this, &UIPetsBackPackView::OnCloseClick});
  OnClick("Panel/Left/Add/AddBtn", {this, [] { UIManager::GetInstance().Open(UIDefine::UIPetsBackpackBuySeatsView); }});
  const std::pair<const char*, PetBackPackType> filters[] = {
      {"Panel/Left/ToggleGroup/All", PetBackPackType::ALL},
      {"Panel/Left/ToggleGroup/Gold", PetBackPackType::GOLD},
      {"Panel/Left/ToggleGroup/Silver", PetBackPackType::SILVER},
      {"Panel/Left/ToggleGroup/Copper", PetBackPackType::COPPER}};
  for (const auto& [path, type] : filters) {
    OnClick(path, {this, [this, type] { m_presenter->ChangeType(type); }});
  }
  // Both lists must be bound before OnOpen, which asks them for their areas and refreshes them.
  _uiPetsBackPackGroupView.Bind(Child("Panel/Left/ScrollView"));
  _uiPetsBackPackHandleView.Bind(Child("Panel/Bottom/ScrollView"), Child("Panel/DragItem"), Child("Panel/RemoveTips"));
}

void UIPetsBackPackView::RefreshLocalization() {
  SetLocalized("Panel/Title/TitleText", "背包名称");
  SetLocalized("Panel/FlyParent/CompleteTips/Text", "入库完成");
  _uiPetsBackPackHandleView.RefreshLocalization();
}

// Feeding pauses while the window is open, and OnHide starts it again. The presenter picks the
// chain and Open clears old marks before ChangeType draws the first lists.
void UIPetsBackPackView::OnOpen(const Ptr<IUIModel>&) {
  Notify(MSG_FEED_SYSTEM_PAUSE);
  m_presenter->OnOpen();
  _uiPetsBackPackHandleView.Open();
  m_presenter->ChangeType(PetBackPackType::ALL);
  _petBackpackGridCount->Init();
}

void UIPetsBackPackView::OnHide() {
  m_presenter->OnHide();
  _uiPetsBackPackGroupView.HideCards();
  _uiPetsBackPackHandleView.Hide();
  _petBackpackGridCount->Release();
  Notify(MSG_FEED_SYSTEM_START);
}

void UIPetsBackPackView::Update(float deltaTime) { m_presenter->Update(deltaTime); }

void UIPetsBackPackView::SetCount(int stored, int capacity) {
  SetText("Panel/Left/Add/CountText", CountText(stored, capacity));
}

// The other screens come back only if the window really closes: during its own clip the close is refused.
void UIPetsBackPackView::OnCloseClick() {
  if (animationState != AnimationState::None) return;
  Close();
  UIManager& views = UIManager::GetInstance();
  views.CallTheseViewsBackToTheViewPort();
  views.Open(UIDefine::UIPetsBackPackEntryView);
}

// The seats.

void UIPetsBackpackBuySeatsPresenter::AttachView(UIBaseView& view) {
  UIBasePresenter::AttachView(view);
  _petsBackpackSeatsPrice = {};
}

void UIPetsBackpackBuySeatsPresenter::RequestData() {
  // The answer has to arrive within Notify, because the next line already prices the seats from
  // _currentCount.
  Notify(MSG_BACKPACK_GRID, Action<int>{this, [this](int count) { _currentCount = count; }}, 0);
  _petsBackpackSeatsPrice.Calculate(_currentCount);
  View()
      .Get<UIBuyButton>("Panel/Bg/UIBuyButton")
      ->SetButton(PayType(_petsBackpackSeatsPrice.PayType()), float(_petsBackpackSeatsPrice.Price()), -1);
}

// Seats are added only after PayCoin reports success. The popup closes either way, so a refused
// payment leaves the seats as they were and the player has to open it again.
void UIPetsBackpackBuySeatsPresenter::OnBuy() {
  const int price = _petsBackpackSeatsPrice.Price();
  if (PayProxy::PayCoin(_petsBackpackSeatsPrice.PayType(), float(price), "", BI::ObtainPath::宠物背包开格子消耗钻石)) {
    if (PetBackPackProxy* backpack = Backpack()) backpack->AddGridCount(_petsBackpackSeatsPrice.BuyGridCount());
    BIParameters pairs;
    pairs.Add("buy_tiimes", ToText(price));
    Notify(MSG_BI_EVENT, std::string("secondhome_store_buy"), pairs);
  }
  View().Close();
}

void UIPetsBackpackBuySeatsView::OnCtor() { presenter = MakePresenter<UIPetsBackpackBuySeatsPresenter>(); }

void UIPetsBackpackBuySeatsView::OnLoaded() {
  OnClick("Panel/Bg/UIBuyButton", {presenter.Get(), &UIPetsBackpackBuySeatsPresenter::OnBuy});
}

void UIPetsBackpackBuySeatsView::RefreshLocalization() {
  SetLocalized("Panel/Bg/TitlePanel/text_Title", "背包已满弹窗标题");
  SetLocalized("Panel/Bg/DescriptText", "背包已满弹窗文本");
}

// Requested on each opening, since the price depends on the current number of seats.
void UIPetsBackpackBuySeatsView::OnOpen(const Ptr<IUIModel>&) { presenter->RequestData(); }

}  // namespace fern
