#pragma once

#include <array>

#include "packs/system_shop_three_days_value_pack.h"
#include "packs/views/ui_system_shop_goods_item_view.h"
#include "ui/core/ui_base_presenter.h"
#include "ui/core/ui_base_view.h"
#include "ui/core/ui_model.h"

namespace fern {

// Opens the three-days value pack's window from a map, whose level its articles go to.
class UIThreeDaysValuePackModel : public UIModel {
 public:
  int levelIDOfPackLocated = -1;
};

// One day of the pack: its goods, and whether it is locked, to collect or collected.
class UIThreeDaysValuePack_DaysItem : public Object {
 public:
  void Init(const Ref<platform::Node>& gameObject, int index);
  void Refresh(const UISystemShopTableData& row);
  void SetMarkStatus(SystemShop_ThreeDaysValuePack::CollectStatus status);

 private:
  Ref<platform::Node> m_gameObject;
  int m_index = 0;
  std::array<Ptr<UIGiftPackGoodsItemView>, 3> m_itemViews;
};

class UIThreeDaysValuePackPresenter;

// The three-days value pack: what each day brings, the price before purchase and the collect button after it.
class UIThreeDaysValuePackView : public UIBaseView {
 public:
  void RefreshLocalization() override;

 protected:
  void OnCtor() override;
  void OnLoaded() override;
  void OnOpen(const Ptr<IUIModel>& args) override;
  void OnHide() override;

 private:
  friend class UIThreeDaysValuePackPresenter;
  Ptr<UIThreeDaysValuePackPresenter> m_presenter;
  Ptr<UIModel> m_uiModel;
};

class UIThreeDaysValuePackPresenter : public UIPresenter<UIThreeDaysValuePackView> {
 public:
  static constexpr int PackID_1 = 111;
  static constexpr int PackID_2 = 112;
  static constexpr int PackID_3 = 113;

  void AttachView(UIBaseView& view) override;
  void BindDays();
  void SetModel(const Ptr<UIThreeDaysValuePackModel>& model);
  void RequestData() override { RefreshView(); }
  void RefreshView();
  void OnClickCollectBtn();
  void OnClickBuyBtn();

 private:
  void SwitchButtonStatus(int status);
  void SetTimer(int packId, int count);

  Ptr<UIThreeDaysValuePackModel> m_model;
  std::array<Ptr<UIThreeDaysValuePack_DaysItem>, 3> m_days;
};

}  // namespace fern
