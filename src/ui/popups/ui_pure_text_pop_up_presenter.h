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

  // Both close the popup first, so that an action may open another.
  void OnBtnClick(PopUpButtonType type);
  void OnBackgroundClick();

 private:
  void FillInTexts() const;
  void HUDNotifyClosePopUp(int subType);

  Ptr<UIPureTextPopUpModel> m_model;
};

}  // namespace fern
