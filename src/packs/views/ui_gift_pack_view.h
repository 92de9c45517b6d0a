#pragma once

#include <string>
#include <vector>

#include "core/bus/subscriptions.h"
#include "packs/ui_system_shop_table_data.h"
#include "packs/views/ui_system_shop_button_base_control.h"
#include "packs/views/ui_system_shop_goods_item_view.h"
#include "ui/core/ui_base_presenter.h"
#include "ui/core/ui_base_view.h"
#include "ui/core/ui_model.h"

namespace fern {

// Opens the mystery shop's window on one open gift pack.
class UIGiftPackModel : public UIModel {
 public:
  int SystemShopID = 0;
};

// One of the two buttons of the open gift packs on the homeland's screen: the pack's icon and countdown, from its
// opening until it closes.
class UIGiftPackButtonControl : public UISystemShopButtonBaseControl {
 public:
  void Init(const Ref<platform::Node>& gameobject, const std::string& buttonBelongsView) override;
  void OnPanelOpen() override {}
  void SetButtonIndex(int index) { m_index = index; }
  void OnClickGiftPackBtn();

  // 0 before the first pack, -1 once a pack closed; 1 or more while the button shows one.
  int SystemShopID = 0;
  int m_index = 0;

 protected:
  void RegisterListener() override;
  void UnregisterListener() override;

 private:
  void OnTriggerGiftPack(int index, int systemShopId);
  bool RefreshIcon();
  void OnTimerNotification(int systemShopId, int seconds);
  void OnCloseSystemShop(int systemShopId);

  const UISystemShopTableData* tableData = nullptr;
  Ref<platform::Node> m_imgIcon;
  Ref<platform::Node> m_textOffset0;
  Ref<platform::Node> m_textTimer;
  Subscriptions subscriptions;
};

class UIGiftPackPresenter;

// The mystery shop's window: one open gift pack's goods, value, countdown and price.
class UIGiftPackView : public UIBaseView {
 public:
  enum class ContentUIType { COMMON_UI = 0, CUSTOM_UI = 1 };

  void RefreshLocalization() override;
  void SetBuyButton(int payType, float price, float oldPrice);
  void SwitchContent(ContentUIType type);
  void RefreshCommonView(const std::vector<UISystemShopGoodsTableData>* goods);
  void RefreshCustomView(const std::vector<UISystemShopGoodsTableData>* goods);
  void SetTimer(ContentUIType type, const std::string& text);
  void SetDiscount(ContentUIType type, const std::string& text);

 protected:
  void OnCtor() override;
  void OnLoaded() override;
  void OnOpen(const Ptr<IUIModel>& args) override;
  void OnHide() override;

 private:
  void RefreshCells(const std::vector<UISystemShopGoodsTableData>& goods, std::string_view layout,
                    std::string_view cellTemplate, std::vector<Ptr<UIGiftPackGoodsItemView>>& cells, float side,
                    bool qualityBadge);

  Ptr<UIGiftPackPresenter> m_presenter;
};

class UIGiftPackPresenter : public UIPresenter<UIGiftPackView> {
 public:
  using ContentUIType = UIGiftPackView::ContentUIType;

  void AttachView(UIBaseView& view) override;
  void DetachView(UIBaseView& view) override;
  void RequestData() override {}
  void SetModel(const Ptr<UIGiftPackModel>& model);
  void SetSystemID(int systemShopId);
  void OnHideView();
  void OnClickBuyBtn();

  int SystemShopID = -1;
  std::vector<Ptr<UIGiftPackGoodsItemView>> CommonItemViewList;
  std::vector<Ptr<UIGiftPackGoodsItemView>> CustomItemViewList;

 private:
  void OnTimerNotification(int systemShopId, int seconds);
  void OnCloseSystemShop(int systemShopId);
  ContentUIType Layout() const;

  Ptr<UIGiftPackModel> m_model;
  const UISystemShopTableData* m_tableData = nullptr;
};

}  // namespace fern
