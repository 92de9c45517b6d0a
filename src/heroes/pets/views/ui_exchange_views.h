#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/bus/subscriptions.h"
#include "ui/core/ui_base_presenter.h"
#include "ui/core/ui_base_view.h"

namespace fern {

class RecycleScrollView;
class UIExchangeBtnView;
class UIExchangeView;

enum class PetQuality { Error = -1, All = 1, Low = 2, Middle = 3, High = 4 };

// One pet's card, on a row of either list or on a selection slot.
class UIExchangeItem {
 public:
  void Init(int tableId, int index, Action<int, int> clickCB, bool hasCount);
  void Refresh(const Ref<platform::Node>& row);
  void Hide();
  int TableID() const { return tableId; }
  int Index() const { return index; }

 private:
  void SetIcon();
  void SetCount();
  void OnClick();

  int index = -1;
  int tableId = 0;
  Action<int, int> clickCB;
  bool hasCount = false;
  Ref<platform::Node> row;
};

// What may be traded: the last pet of each plain or fine chain that the player holds, for a pet of the same quality
// from the trade pool whose chain is in the book.
class UIExchangePresenter : public UIPresenter<UIExchangeView> {
 public:
  UIExchangePresenter() = default;

  void AttachView(UIBaseView& view) override;
  void RequestData() override;
  void RequestSellIDs(PetQuality quality);
  void RequestBuyIDs(PetQuality quality);
  std::vector<std::string> QualityList() const;
  void OnSellClick(int tableId, int index);
  void OnBuyClick(int tableId, int index);
  void Confirm();
  void Exchange();
  void OnClickOK(bool ok);
  void OnClickCancel(bool) {}
  void SendArticle();
  static std::string GetQualityName(PetQuality quality);
  static int GetCountInScene(int tableId);
  static int GetBackPackCount(int tableId);
  void ClearData();

  int CurSellID() const;
  int CurBuyID() const;
  PetQuality DropQuality() const;

  int CurSellIndex = -1;
  int CurBuyIndex = -1;
  std::vector<int> SellIDs;
  std::vector<int> BuyIDs;

 private:
  void CacheSellPetIDs();
  void CacheBuyPetIDs();

  std::optional<std::vector<int>> SellCacheIDs;
  std::optional<std::map<PetQuality, std::vector<int>>> BuyCacheIDs;
};

// The pet exchange: give a pet on the left, take one of the same quality on the right.
class UIExchangeView : public UIBaseView {
 public:
  void Refresh();
  void RefreshLeftScroll();
  void RefreshRightScroll();
  void ShowLeftSelected(int tableId);
  void ShowRightSelected(int tableId);
  void ClearLeftSelected();
  void ClearRightSelected();
  void RefreshSellItem(int index);
  void RefreshBuyItem(int index);
  int GetDropIndex() const;
  Vec3 GetBubbleStartPos() const;
  Vec3 GetBubbleEndPos() const;
  UIExchangePresenter& Presenter() const { return *presenter; }

 protected:
  void OnCtor() override;
  void OnLoaded() override;
  void RefreshLocalization() override;
  void OnOpen(const Ptr<IUIModel>& args) override;
  void OnHide() override;
  void Update(float deltaTime) override;
  void OnOpenAnimationDone() override;

 private:
  void ShowSelected(const char* slot, std::optional<UIExchangeItem>& card, int tableId);
  void ClearSelected(const char* slot, std::optional<UIExchangeItem>& card);
  void OnDropChanged(int value);

  Ptr<UIExchangePresenter> presenter;
  Ref<RecycleScrollView> sellView;
  Ref<RecycleScrollView> buyView;
  std::vector<UIExchangeItem> sellItems;
  std::vector<UIExchangeItem> buyItems;
  std::optional<UIExchangeItem> leftSelectedItem;
  std::optional<UIExchangeItem> rightSelectedItem;
};

// The exchange's button on the pets' island.
class UIExchangeBtnView : public UIBaseView {
 protected:
  void OnCtor() override;
  void OnLoaded() override;
  void RefreshLocalization() override;
  void OnOpen(const Ptr<IUIModel>& args) override;
  void OnHide() override;

 private:
  void SystemOpenFunc(int systemId, int64_t time);
  void SetTutorialArrow(int eventId, bool show);
  void OnBtnClick();

  Ptr<UIBasePresenter> presenter;
  Subscriptions subscriptions;
};

}  // namespace fern
