#pragma once

#include <string_view>

#include "base/ordered_map.h"
#include "ui/core/ui_base_view.h"
#include "ui/popups/ui_pure_text_pop_up_model.h"

namespace fern {

enum class PayType;
class UIPureTextPopUpPresenter;

// The one dialog through which the game asks, tells or takes a small payment.
class UIPureTextPopUpView : public UIBaseView {
 public:
  // The background: it closes the popup and gives the CLOSE answer, but only if this tap is what closed it.
  void Close() override;
  void RefreshLocalization() override;

  void SetTitle(std::string_view text) const;
  void SetDesc(std::string_view text) const;
  // The whole-number price is for the price's look alone, which the float already gives.
  void SetBuyButton(PayType payType, int intPrice, float price) const;
  // Shows the buttons that the model binds, and only those.
  void ShowButton(const UIPureTextPopUpModel::Buttons& buttons) const;
  void SetCancleBtnBGColor(bool isRed) const;
  void SetBGCloseBtnInteractable(bool interactable) const;

 protected:
  void OnCtor() override;
  void OnLoaded() override;
  void OnOpen(const Ptr<IUIModel>& args) override;
  void OnHide() override;

 private:
  Ptr<UIPureTextPopUpPresenter> m_presenter;
  OrderedMap<PopUpButtonType, Ref<Node>> m_btnDic;
};

}  // namespace fern
