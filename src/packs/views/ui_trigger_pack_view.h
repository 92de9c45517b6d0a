#pragma once

#include <vector>

#include "base/delegate.h"
#include "core/bus/subscriptions.h"
#include "packs/ui_system_shop_table_data.h"
#include "ui/core/ui_base_presenter.h"
#include "ui/core/ui_base_view.h"
#include "ui/core/ui_element.h"

namespace fern {

class UITriggerPackModel;
class UITriggerPackPresenter;

// The window of a trigger pack: its goods, price, value and countdown, sold through the store. A pack offered only
// once asks, when closed unbought, whether the player gives it up.
class UITriggerPackView : public UIBaseView {
 public:
  // One goods of the pack.
  class GoodsItemView : public Object {
   public:
    void Init(const Ref<platform::Node>& gameObject);
    void Refresh(const UISystemShopGoodsTableData& tableData, int toLevelID, bool small);
    void Hide();

   private:
    void OnClickItem();

    Ref<platform::Node> m_gameObject;
    UISystemShopGoodsTableData m_tableData;
    int m_toLevelID = -1;
  };

  void Close() override;
  void RefreshLocalization() override {}

  void SetTitleAndDesc(std::string_view titleKey, std::string_view descKey);
  void SetPrice(float price);
  void RefreshGoods(const UISystemShopTableData& row);
  void SetTimerDesc(const std::string& text);
  void SetTimer(const std::string& text);
  void SetDiscount(const std::string& value);
  void RefreshBustImage(const std::string& name, Vec3 position, Vec3 scale);

 protected:
  void OnCtor() override;
  void OnLoaded() override;
  void OnOpen(const Ptr<IUIModel>& args) override;
  void OnHide() override;
  void OnCloseAnimationDone() override;

 private:
  Ptr<UITriggerPackPresenter> m_presenter;
  std::vector<Ptr<GoodsItemView>> m_itemViewsList;
  bool m_clockTurning = false;
  Action<> m_ClickCloseBtnCB;
};

class UITriggerPackPresenter : public UIPresenter<UITriggerPackView> {
 public:
  void AttachView(UIBaseView& view) override;
  void DetachView(UIBaseView& view) override;

  void SetModel(const Ptr<UITriggerPackModel>& model);
  void OnHide();
  void OnClickBuyBtn();
  void OnClickCloseBtn();

 private:
  void TimerCallback(int packId, int seconds);
  void CountdownFunc(int seconds);
  void NotifyCreateBubble_Or_CloseView(int balloonId);
  void OnNotifyShowTriggerPackViewCB(int packId, Action<bool> bought, Action<bool> closed);
  void OnBoughtTriggerPack_RelatedBallon(int packId);

  Ptr<UITriggerPackModel> m_model;
  const UISystemShopTableData* m_tableData = nullptr;
  Action<bool> OnBoughtCallback;
  Action<bool> OnCloseViewCallback;
  Subscriptions countdown;
};

class UITriggerPackRefusePopUpModel;

// Asks whether the player gives up a pack offered only once: no goes back to it, OK gives it up.
class UITriggerPackRefusePopUpView : public UIBaseView {
 public:
  void RefreshLocalization() override;

 protected:
  void OnLoaded() override;
  void OnOpen(const Ptr<IUIModel>& args) override;
  void OnHide() override;

 private:
  void OnClickNo();
  void OnClickOk();
  void Answer(int type);

  Ptr<UITriggerPackRefusePopUpModel> m_model;
};

}  // namespace fern
