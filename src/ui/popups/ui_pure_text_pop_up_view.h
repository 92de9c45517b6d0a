#pragma once

#include "ui/core/ui_base_view.h"
#include "ui/popups/ui_pure_text_pop_up_model.h"

namespace fern {

class UIPureTextPopUpPresenter;

// The one dialog through which the game asks, tells or takes a small payment.
class UIPureTextPopUpView : public UIBaseView {
 public:
  void Close() override;
  void RefreshLocalization() override;

  // Writes the model's texts and shows the buttons that it binds.
  void ShowModel(const UIPureTextPopUpModel& model) const;
  void SetCancleBtnBGColor(bool isRed) const;

 protected:
  void OnCtor() override;
  void OnLoaded() override;
  void OnOpen(const Ptr<IUIModel>& args) override;
  void OnHide() override;

 private:
  Ptr<UIPureTextPopUpPresenter> m_presenter;
};

}  // namespace fern
