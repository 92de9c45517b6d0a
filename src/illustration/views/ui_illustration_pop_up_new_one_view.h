#pragma once

#include "ui/core/ui_base_presenter.h"
#include "ui/core/ui_base_view.h"

namespace fern {

class UIIllustrationPopUpNewOneModel;
class UIIllustrationPopUpNewOneView;

class UIIllustrationPopUpNewOnePresenter : public UIPresenter<UIIllustrationPopUpNewOneView> {
 public:
  void RequestData() {}
  void ClearData() {}

  int IllustrationID = -1;
};

// Hails a chain member that the player owns for the first time, with the currency it brought. The relay on the map
// pays that currency; this popup only shows it.
class UIIllustrationPopUpNewOneView : public UIBaseView {
 protected:
  void OnCtor() override { presenter = MakePresenter<UIIllustrationPopUpNewOnePresenter>(); }
  void OnLoaded() override;
  void OnOpen(const Ptr<IUIModel>& args) override;
  void OnHide() override;

 private:
  Ptr<UIIllustrationPopUpNewOnePresenter> presenter;
  Ptr<UIIllustrationPopUpNewOneModel> model;
};

}  // namespace fern
