#pragma once

#include "base/geometry.h"
#include "shop/pay_type.h"
#include "ui/core/ui_base_presenter.h"
#include "ui/core/ui_base_view.h"
#include "ui/core/ui_model.h"

namespace fern {

class UIEnergyPackPresenter;
struct UISystemShopTableData;

// The energy pack: how much energy it holds and its price; closing it asks first whether the player refuses it.
class UIEnergyPackView : public UIBaseView {
 public:
  void RefreshLocalization() override;
  void SetGoodsCount(int count);
  void SetBuyButton(PayType payType, float price, float disusePrice);
  void StopParticleSystem();
  Vec3 GetDiamondIconScreenPos() const;

 protected:
  void OnCtor() override;
  void OnLoaded() override;
  void OnOpen(const Ptr<IUIModel>& args) override;
  void OnHide() override;

 private:
  Ptr<UIEnergyPackPresenter> m_presenter;
  Ptr<UIModel> m_uiModel;
};

class UIEnergyPackPresenter : public UIPresenter<UIEnergyPackView> {
 public:
  void AttachView(UIBaseView& view) override;
  void RequestData() override;
  void OnClickBuyBtn();
  void OnClickCloseBtn();

 private:
  void SendAnimationMsg(int count);
  void SystemClose(int id);

  const UISystemShopTableData* m_tableData = nullptr;
};

}  // namespace fern
