#pragma once

#include "ui/core/ui_base_presenter.h"
#include "ui/popups/ui_common_pop_up_model.h"

namespace fern {

class UICommonPopUpView;

// Runs the purchase dialog's count-down and answers its buttons.
class UICommonPopUpPresenter : public UIPresenter<UICommonPopUpView> {
 public:
  // An empty model is ignored.
  void SetData(const Ptr<UICommonPopUpModel>& model);
  void RefreshLocalization() { SetData(m_model); }
  // Closes the dialog when the count-down runs out.
  void RefreshTime(float deltaTime);
  void OnPanelHide();

  void OnBtnClick(PopUpButtonType type);
  void OnCloseBtnClick() { CloseView(); }

 private:
  void WatchAltar();

  Ptr<UICommonPopUpModel> m_model;
  float m_timer = 0;
};

}  // namespace fern
