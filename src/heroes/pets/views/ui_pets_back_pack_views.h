/*
 * Declares three pairs of screen view and presenter for the pets' backpack: the button, the window
 * and the seat purchase. Each of these views holds its presenter in a Ptr and befriends it, so the
 * presenter can reach the view's private members. In the window, the presenter keeps the quality
 * filter and the chosen chain; the left list is refreshed with both, the bottom strip with the
 * chain alone. Cards get their data and callbacks when constructed and their node later, through
 * Refresh. Both lists receive their nodes through Bind, which therefore has to come before any
 * refresh.
 */
#pragma once

#include <array>
#include <map>
#include <memory>
#include <set>
#include <vector>

#include "core/bus/subscriptions.h"
#include "heroes/pets/pet_back_pack_types.h"
#include "ui/core/ui_base_presenter.h"
#include "ui/core/ui_base_view.h"

namespace fern {

// Declarations are enough here because the types appear only behind pointers or as template
// arguments. UIPresenter is instantiated while its view is still incomplete, so its class body
// can't depend on the view's size or members.
class BackPackAnimation;
class ParcelSpriteData;
class PetsBackPackFlyController;
class PetsBackpackOpenClose;
class PetsBackpackShowComplete;
class RecycleScrollView;
class UIPetsBackPackEntryView;
class UIPetsBackPackView;
class UIPetsBackpackBuySeatsView;

// The backpack button's presenter: its four short tips and the icons that fly into it.
class UIPetsBackPackEntryPresenter : public UIPresenter<UIPetsBackPackEntryView> {
 public:
  // The values 0 to 3 fit the indices of the four-node array that SetTips takes. None is -1,
  // outside that range, so it must be ruled out before a value is used as an index.
  enum class BackPackAnimationType { None = -1, Complete = 0, Full = 1, Unable = 2, Move = 3 };

  UIPetsBackPackEntryPresenter();
  // Defined out of line because _animationDic holds unique_ptrs to BackPackAnimation, which is
  // incomplete here; deleting them needs the full type.
  ~UIPetsBackPackEntryPresenter() override;
  void RequestData() override {}

  void SetTips(const std::array<Ref<platform::Node>, 4>& tips);
  void OnOpen();
  void OnHide();
  void Update();
  void Play(BackPackAnimationType type);
  BackPackAnimationType Current() const { return _currentAnimationType; }
  int Flying() const;

 private:
  void OnClickToAdd(int spriteId, int tableId);
  void OnDragToAdd(int spriteId, int tableId, PetsBackpackEnable enable);
  void OnDragScene(int spriteId, bool over);

  Ptr<PetsBackPackFlyController> _petsBackPackFlyController;
  double _showTime = 0;
  BackPackAnimationType _currentAnimationType = BackPackAnimationType::None;
  std::map<BackPackAnimationType, std::unique_ptr<BackPackAnimation>> _animationDic;
  // Declared last, so it is destroyed first, while the animations and the fly controller still
  // exist. Moving it up would change that order.
  Subscriptions subscriptions;
};

// The backpack button of the pets' island: how full the backpack is; a tap opens its window.
class UIPetsBackPackEntryView : public UIBaseView {
 public:
  void SetCount(int stored, int capacity);
  // Dereferences m_presenter unchecked, so it may be called only once the presenter has been
  // assigned.
  UIPetsBackPackEntryPresenter& Presenter() const { return *m_presenter; }

 protected:
  void OnCtor() override;
  void OnLoaded() override;
  void RefreshLocalization() override;
  void OnOpen(const Ptr<IUIModel>& args) override;
  void OnHide() override;
  void Update(float deltaTime) override;

 private:
  friend class UIPetsBackPackEntryPresenter;

  void OnBackpackClick();
  void SystemOpenFunc(int systemId, int64_t time);

  Ptr<UIPetsBackPackEntryPresenter> m_presenter;
  Ptr<PetBackpackGridCount> _petBackpackGridCount;
  Subscriptions subscriptions;
};

// One chain's card in the window's left column.
class UIPetsBackPackGroupItem {
 public:
  UIPetsBackPackGroupItem(const Ptr<PetsBackpackGroupData>& data, bool select, Action<int> selectEvent);

  void Refresh(const Ref<platform::Node>& item);
  // Drops only the node reference. _select and _data stay, so the card still knows whether it was
  // selected when Refresh gives it a node again.
  void Hide() { _selectTr = nullptr; }
  void SetSelect(bool select);
  int ChainId() const;

 private:
  void OnClick();

  Ptr<PetsBackpackGroupData> _data;
  int _articleQuality = 0;
  Action<int> _selectEvent;
  bool _select = false;
  Ref<platform::Node> _selectTr;
};

// One parcel's card in the window's bottom strip.
class UIPetsBackPackHandleItem {
 public:
  using DragEvent = Action<Ptr<ParcelSpriteData>, PetBackPeckHandleType, Vec2>;
  using ClickEvent = Action<Ptr<ParcelSpriteData>, Ref<platform::Node>>;

  UIPetsBackPackHandleItem(const Ptr<ParcelSpriteData>& data, bool isNew, DragEvent drag, ClickEvent click);

  void Refresh(const Ref<platform::Node>& item);
  const Ptr<ParcelSpriteData>& Data() const { return _data; }
  const Ref<platform::Node>& Root() const { return _itemTr; }

 private:
  Ptr<ParcelSpriteData> _data;
  bool _isNew = false;
  DragEvent _dragUIEvent;
  ClickEvent _clickEvent;
  Ref<platform::Node> _itemTr;
  Ref<platform::Node> _bg;
  Ref<platform::Node> _removeAnchors;
};

// The window's two lists: the chains under the quality filter, and the parcels of the chosen chain.
class UIPetsBackPackGroupView {
 public:
  void Bind(const Ref<platform::Node>& scroll);
  void Refresh(PetBackPackType type, int selectChain);
  void HideCards();
  Rect Area() const;
  int CardCount() const { return int(_itemList.size()); }
  // No bounds check: with three cards only 0, 1 and 2 are valid. The reference points into the
  // vector and dies when the list is rebuilt or grows.
  UIPetsBackPackGroupItem& Card(int index) { return _itemList[index]; }

 private:
  void SelectChange(int chain);

  Ref<platform::Node> _areaMin;
  Ref<platform::Node> _areaMax;
  Ref<RecycleScrollView> _itemScrollView;
  // Cards are stored by value, so growth moves them to new addresses; a handler that captured a
  // card's address would be left dangling.
  std::vector<UIPetsBackPackGroupItem> _itemList;
  int _goIndex = 0;
  Object owner;
};

// The bottom strip for one chain at a time. Its OnDrag and OnClick have the parameter lists of the
// card's DragEvent and ClickEvent, so a change to either alias has to be repeated here.
class UIPetsBackPackHandleView {
 public:
  void Bind(const Ref<platform::Node>& scroll, const Ref<platform::Node>& dragItem,
            const Ref<platform::Node>& removeTips);
  void Open();
  void Hide();
  void Refresh(int chain);
  // Keyed by table id, not sprite id: adding 7 twice leaves one entry. Cards already built keep
  // their own _isNew and don't change until they are constructed again.
  void AddNew(int tableId) { _newHash.insert(tableId); }
  void DragScreenItem();
  void DragScreenEnd();
  Rect Area() const;
  int CardCount() const { return int(_itemList.size()); }
  UIPetsBackPackHandleItem& Card(int index) { return _itemList[index]; }
  void RefreshLocalization();

 private:
  void OnDrag(const Ptr<ParcelSpriteData>& data, PetBackPeckHandleType type, Vec2 point);
  void OnClick(const Ptr<ParcelSpriteData>& data, const Ref<platform::Node>& card);
  void OnGestureDown(Vec2 screenPoint);
  void OnRemove();
  void OnFindCell(bool found, Cell cell);

  Ref<RecycleScrollView> _itemScrollView;
  Ref<platform::Node> _tipsText;
  Ref<platform::Node> _dragTipsText;
  Ref<platform::Node> _categoryText;
  Ref<platform::Node> _dragRt;
  Ref<platform::Node> _removeTips;
  Ref<platform::Node> _areaMin;
  Ref<platform::Node> _areaMax;
  std::vector<UIPetsBackPackHandleItem> _itemList;
  // OnRemove takes no arguments, so the parcel it concerns has to be remembered here beforehand.
  Ptr<ParcelSpriteData> _removeData;
  int _selectChainId = -1;
  std::set<int> _newHash;
  Object owner;
  Subscriptions subscriptions;
};

// Pairs the filter with the chosen chain and takes the same add and drag callbacks as the button's
// presenter, so a change to those signatures affects both classes.
class UIPetsBackPackPresenter : public UIPresenter<UIPetsBackPackView> {
 public:
  UIPetsBackPackPresenter();
  // Out of line for the unique_ptr to PetsBackpackShowComplete, whose full type is needed to
  // delete it.
  ~UIPetsBackPackPresenter() override;
  void RequestData() override {}

  void OnOpen();
  void OnHide();
  void Update(float deltaTime);
  void ChangeType(PetBackPackType type);
  void CompleteDone(int tableId);

 private:
  void OnClickToAdd(int spriteId, int tableId);
  void OnDragToAdd(int spriteId, int tableId, PetsBackpackEnable enable);
  void OnDragScene(int spriteId, bool over);
  void OnRemoveItem(int tableId);
  void OnSelectChain(int chain);

  PetBackPackType _packType = PetBackPackType::ALL;
  // Stays -1 until a chain is set, so code reading it has to cope with that value.
  int _currentSelectChain = -1;
  Ptr<PetsBackPackFlyController> _petsBackPackFlyController;
  std::unique_ptr<PetsBackpackShowComplete> _petsBackpackShowComplete;
  Ptr<PetsBackpackOpenClose> _petsBackpackOpenClose;
  Subscriptions subscriptions;
};

// The backpack's window: its chains by quality on the left, the chosen chain's parcels along the bottom. A tap on a
// parcel offers to put one back on the map.
class UIPetsBackPackView : public UIBaseView {
 public:
  void SetCount(int stored, int capacity);
  UIPetsBackPackPresenter& Presenter() const { return *m_presenter; }
  // Hands out the view's own list, not a copy; the reference is valid only as long as the window's
  // view lives.
  UIPetsBackPackGroupView& Groups() { return _uiPetsBackPackGroupView; }
  UIPetsBackPackHandleView& Handle() { return _uiPetsBackPackHandleView; }

 protected:
  void OnCtor() override;
  void OnLoaded() override;
  void RefreshLocalization() override;
  void OnOpen(const Ptr<IUIModel>& args) override;
  void OnHide() override;
  void Update(float deltaTime) override;

 private:
  friend class UIPetsBackPackPresenter;

  void OnCloseClick();

  Ptr<UIPetsBackPackPresenter> m_presenter;
  UIPetsBackPackGroupView _uiPetsBackPackGroupView;
  UIPetsBackPackHandleView _uiPetsBackPackHandleView;
  Ptr<PetBackpackGridCount> _petBackpackGridCount;
};

class UIPetsBackpackBuySeatsPresenter : public UIPresenter<UIPetsBackpackBuySeatsView> {
 public:
  static constexpr char _tableName[] = "table_pets_backpack_seats";

  void AttachView(UIBaseView& view) override;
  void RequestData() override;
  void OnBuy();
  // Refers to the presenter's own member, so a later change to the price shows through a reference
  // already held.
  const PetsBackpackSeatsPrice& Price() const { return _petsBackpackSeatsPrice; }

 private:
  PetsBackpackSeatsPrice _petsBackpackSeatsPrice;
  int _currentCount = 24;
};

// More seats for the backpack, for diamonds.
class UIPetsBackpackBuySeatsView : public UIBaseView {
 protected:
  void OnCtor() override;
  void OnLoaded() override;
  void RefreshLocalization() override;
  void OnOpen(const Ptr<IUIModel>& args) override;

 private:
  friend class UIPetsBackpackBuySeatsPresenter;

  Ptr<UIPetsBackpackBuySeatsPresenter> presenter;
};

}  // namespace fern
