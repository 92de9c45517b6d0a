#pragma once

#include "ui/core/ui_base_presenter.h"
#include "ui/popups/ui_pure_text_pop_up_model.h"

namespace fern {

class UIPureTextPopUpView;

// Completes a text popup's request with its subtype's texts, and answers its buttons.
class UIPureTextPopUpPresenter : public UIPresenter<UIPureTextPopUpView> {
 public:
  void AttachView(UIBaseView& view) override;

  void SetModel(const Ptr<UIPureTextPopUpModel>& model);
  void RefreshLocalization();
  void OnPanelHide();

  // The buttons close the popup before they answer, so that an answer may open another.
  void OnBuyBtnClick();
  void OnVideoBtnClick() { OnAnswerBtnClick(PopUpButtonType::VIDEO); }
  void OnOKBtnClick() { OnAnswerBtnClick(PopUpButtonType::OK); }
  void OnCancleBtnClick() { OnAnswerBtnClick(PopUpButtonType::CANCLE); }
  void OnResetBtnClick() { OnAnswerBtnClick(PopUpButtonType::RESET); }
  // The background's answer, CLOSE, is given only with `_needCallback`.
  void OnCloseBtnClick(bool _needCallback);

 private:
  void FillInTexts() const;
  void OnAnswerBtnClick(PopUpButtonType type);
  void HUDNotifyClosePopUp(int subType);

  Ptr<UIPureTextPopUpModel> m_model;
};

}  // namespace fern
