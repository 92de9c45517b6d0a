#pragma once

#include "ui/core/ui_base_presenter.h"

namespace fern {

class UICoinPopUpModel;
class UICoinPopUpView;

class UICoinPopUpPresenter : public UIPresenter<UICoinPopUpView> {
 public:
  void SetModel(const Ptr<UICoinPopUpModel>& model);
  // Shows the model again, in the new language.
  void Refresh();
  void OnHide() { m_model = nullptr; }

 private:
  Ptr<UICoinPopUpModel> m_model;
};

}  // namespace fern
