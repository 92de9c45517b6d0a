#pragma once

#include "ui/core/ui_base_presenter.h"
#include "ui/core/ui_base_view.h"

namespace fern {

class UITutorialTriggerView;

class UITutorialTriggerPresenter : public UIPresenter<UITutorialTriggerView> {};

// Waits in the popup queue for its turn, then raises the level-up trigger and closes in the same moment.
class UITutorialTriggerView : public UIBaseView {
 protected:
  void OnCtor() override { presenter = MakePresenter<UITutorialTriggerPresenter>(); }
  void OnOpen(const Ptr<IUIModel>& args) override;
  void OnHide() override;

 private:
  Ptr<UITutorialTriggerPresenter> presenter;
  bool inProcess = false;
};

}  // namespace fern
