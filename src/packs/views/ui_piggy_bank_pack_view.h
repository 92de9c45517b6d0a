#pragma once

#include "ui/core/ui_base_presenter.h"
#include "ui/core/ui_base_view.h"

namespace fern {

class UIPiggyBankPackPresenter;
struct UISystemShopTableData;

// The piggy bank: how much stamina it holds, from how much it can be bought and how much it can hold, how long it is
// offered, and its price.
class UIPiggyBankPackView : public UIBaseView {
 public:
  void RefreshLocalization() override;

  void SetBtnCanBuy(bool canBuy);
  void SetHitMsg();
  void SetSliderProgress();

 protected:
  void OnCtor() override;
  void OnLoaded() override;
  void OnOpen(const Ptr<IUIModel>& args) override;
  void OnHide() override;

 private:
  friend class UIPiggyBankPackPresenter;
  Ptr<UIPiggyBankPackPresenter> m_presenter;
};

class UIPiggyBankPackPresenter : public UIPresenter<UIPiggyBankPackView> {
 public:
  void RequestData() override;
  void Release();
  void OnBtnCloseClick();
  void OnBuyBtnClick();

 private:
  void OnTimerRefresh(int packId, int count);
  void OnBuySuccess();
  void SendReward(int amount);

  const UISystemShopTableData* tableData = nullptr;
};

}  // namespace fern
