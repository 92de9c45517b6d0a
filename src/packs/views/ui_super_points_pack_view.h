/*
 * Declares the super points window, its presenter and the card they share: the view finds the
 * nodes, the presenter owns the cards and the table, and each card draws and handles one pack.
 */
#pragma once

#include <array>
#include <optional>
#include <vector>

#include "core/bus/subscriptions.h"
#include "packs/activity_shop_proxy.h"
#include "packs/activity_shop_rows.h"
#include "packs/views/ui_system_shop_goods_item_view.h"
#include "ui/core/ui_base_presenter.h"
#include "ui/core/ui_base_view.h"
#include "ui/core/ui_element.h"

namespace fern {

// The presenter's base names the view and the view holds the presenter, so one of them has to be
// declared ahead.
class UISuperPointsPackView;

// One card of the super points packs: the points it brings, its goods, and its button to buy or to collect.
class UISuperPointsPackGoodsCardView : public Object {
 public:
  void Init(int index, const UIElement& card);
  void Refresh(const UISuperPointsPackTableData* row);
  void RefreshLocalization();
  // The state as of the last refresh or tap, not a fresh look at the shop.
  BuyButtonState State() const { return m_currentButtonState; }

 private:
  void SwitchBuyButtonState();
  void OnClickBuyButton();

  UIElement m_gameObject;
  int m_index = 0;
  std::vector<Ptr<UIGiftPackGoodsItemView>> m_goodsItemViewList;
  // Empty until the first Refresh with a row; taps before that do nothing.
  std::optional<UISuperPointsPackTableData> m_tableData;
  BuyButtonState m_currentButtonState = BuyButtonState::AlreadyBuy;
};

// The super points packs of the activity last entered: four cards on ropes, and the activity's time left.
class UISuperPointsPackPresenter : public UIPresenter<UISuperPointsPackView> {
 public:
  // Static so that the cards can read it without a link to the presenter.
  static inline int ActivityID_SuperPoints = -1;

  void AttachView(UIBaseView& view) override;
  void DetachView(UIBaseView& view) override;
  void RequestData() override;
  void RefreshGoodsCardView();
  void RefreshCardView(int locationId);
  void SetUISuperPointsPackGoodsCardView(int index, const UIElement& card);
  void RefreshLocalization();
  const std::array<Ptr<UISuperPointsPackGoodsCardView>, 4>& Cards() const { return m_itemViewArray; }

 private:
  void GetSuperPointsPackTableData(int activityId, int goodsId, const Action<const SuperPointsPackData*>& callback);

  UISuperPointsPackData m_data;
  // Slot i holds the card for location i + 1, or null if the layout has no such card.
  std::array<Ptr<UISuperPointsPackGoodsCardView>, 4> m_itemViewArray;
  // Kept as a member so that the pointer given to a callback outlives the call.
  SuperPointsPackData answer;
  Subscriptions listeners;
};

class UISuperPointsPackView : public UIBaseView {
 protected:
  void OnCtor() override;
  void OnLoaded() override;
  void RefreshLocalization() override;
  void OnOpen(const Ptr<IUIModel>& args) override;
  void Update(float deltaTime) override;

 private:
  Ptr<UISuperPointsPackPresenter> m_presenter;
};

}  // namespace fern
