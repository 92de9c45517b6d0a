#pragma once

#include "platform/motion/tween.h"
#include "ui/core/ui_base_presenter.h"
#include "ui/core/ui_base_view.h"

namespace fern {

class UIRenovationNewTaskView;

class UIRenovationNewTaskPresenter : public UIPresenter<UIRenovationNewTaskView> {
 public:
  void RequestData() override;

  int taskId = 0;
};

// Announces a design task that a story has just created: the card slides in at the top right, stays five seconds,
// slides out, and the popup closes itself.
class UIRenovationNewTaskView : public UIBaseView {
 public:
  void DoUpDown();
  void SetMsg(int taskId);

 protected:
  void OnCtor() override;
  void OnLoaded() override;
  void OnOpen(const Ptr<IUIModel>& args) override;
  void OnHide() override;

 private:
  Ptr<UIRenovationNewTaskPresenter> presenter;
  Ref<platform::Node> m_tranRightUp;
  float restY = 0;
  platform::Tween upDown;
};

}  // namespace fern
