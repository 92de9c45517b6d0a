#pragma once

#include "ui/core/ui_base_presenter.h"
#include "ui/core/ui_base_view.h"

namespace fern {

class UIWakePopUpModel;
class UIWakePopUpView;

// Keeps what the popup was opened with, and runs it when the player agrees.
class UIWakePopUpPresenter : public UIPresenter<UIWakePopUpView> {
 public:
  void SetModel(const Ptr<UIWakePopUpModel>& value) { model = value; }
  const Ptr<UIWakePopUpModel>& Model() const { return model; }
  void OnOKClick();
  void OnCancleClick();

 private:
  Ptr<UIWakePopUpModel> model;
};

// Offers to wake a sleeping worker by watching an advert.
class UIWakePopUpView : public UIBaseView {
 protected:
  void OnCtor() override;
  void OnLoaded() override;
  void OnOpen(const Ptr<IUIModel>& args) override;
  void OnHide() override;

 private:
  Ptr<UIWakePopUpPresenter> presenter;
};

}  // namespace fern
