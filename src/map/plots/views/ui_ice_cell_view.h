#pragma once

#include "ui/core/ui_base_view.h"

namespace fern {

// Explains ice score, the currency that opens the ice-covered plots one after another.
class UIIceCellView : public UIBaseView {
 public:
  void RefreshLocalization() override;

 protected:
  void OnLoaded() override;
  void OnOpen(const Ptr<IUIModel>& args) override;
  void OnHide() override;

 private:
  void OnShowHelpClick();

  Ptr<UIModel> model;
};

// Tells how ice score is earned.
class UIIceCellHelpView : public UIBaseView {
 public:
  void RefreshLocalization() override;

 protected:
  void OnLoaded() override;
  void OnOpen(const Ptr<IUIModel>& args) override;
  void OnHide() override;

 private:
  Ptr<UIModel> model;
};

}  // namespace fern
