#pragma once

#include <optional>
#include <vector>

#include "core/bus/subscriptions.h"
#include "packs/activity_shop_proxy.h"
#include "packs/activity_shop_rows.h"
#include "ui/core/ui_base_presenter.h"
#include "ui/core/ui_base_view.h"
#include "ui/core/ui_element.h"

namespace fern {

class UIDiscountShopView_1;

// One goods of the pack shown: its picture, count, name, level, where it goes, and what it may hold.
class UIDiscountShopItemView_1 {
 public:
  explicit UIDiscountShopItemView_1(const UIElement& go) : m_go(go) {}
  void Refresh(const UIDiscountShopTableData& pack, int index);
  static std::string GetDropArticleNameString(int tableId);

 private:
  UIElement m_go;
};

// The discount shop of the activity level: the first of the activity's packs still for sale today, its price, and the
// time to the day's end. It opens by itself at the packs' show times, counted in the activity level over visits.
class UIDiscountShopPresenter_1 : public UIPresenter<UIDiscountShopView_1> {
 public:
  static inline int ActivityID = 0;

  void AttachView(UIBaseView& view) override;
  void DetachView(UIBaseView& view) override;
  void RequestData() override;
  void Release() { subscriptions.Clear(); }
  bool DiscountShopIsOpen();
  void OnClickBuyBtn();
  const std::optional<UIDiscountShopTableData>& Shown() const { return m_firstTabledata; }

 private:
  UIDiscountShopData& Table();
  void RefreshContent();
  void BuyTimesChanged();
  void StartTheTimer(int activityId);
  void EndTheTimer();
  void ScheduleCallback(int count);
  void HandDiscountShopGoodsCB(int goodsID, int activityID, const Action<const ActivityDiscountShopGoodsData*>& cb);
  void SendArticle(const UIDiscountShopTableData& pack);
  void NotifyBI(const UIDiscountShopTableData& pack, float amount);

  UIDiscountShopData table;
  std::optional<UIDiscountShopTableData> m_firstTabledata;
  ActivityDiscountShopGoodsData answer;
  int m_SchedulerID = -1;
  int m_showTime = 0;
  int m_timeOff = 0;
  int m_Count = 0;
  Subscriptions listeners;
};

class UIDiscountShopView_1 : public UIBaseView {
 public:
  void RefreshShow(const UIDiscountShopTableData& pack);
  void ResetBuyTimesCallback(int seconds);
  const Ptr<UIDiscountShopPresenter_1>& Presenter() const { return presenter; }

 protected:
  void OnCtor() override;
  void OnLoaded() override;
  void RefreshLocalization() override;
  void OnOpen(const Ptr<IUIModel>& args) override;
  void OnHide() override;

 private:
  Ptr<UIDiscountShopPresenter_1> presenter;
  std::vector<UIDiscountShopItemView_1> items;
};

// Shows the discount shop's button of the activity level's main screen only while something is left to buy.
class UIDiscountShopControl : public Object {
 public:
  void Init(const UIElement& screen, std::string_view button);
  void RequireBtnShowOrNot();
  void ShowBtnOrNot(bool isShow);

 private:
  UIElement m_screen;
  std::string m_goDiscountShopBtn;
  Subscriptions subscriptions;
};

}  // namespace fern
