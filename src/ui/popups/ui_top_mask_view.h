#pragma once

#include "base/routine.h"
#include "ui/core/ui_base_view.h"

namespace fern {

class UIWaitingModel;

// Covers everything with a turning indicator while the game waits, and gives up after a time limit.
class UITopMaskView : public UIBaseView {
 protected:
  void OnOpen(const Ptr<IUIModel>& args) override;
  void Update(float deltaTime) override;
  void OnHide() override;

 private:
  void TurnTo(float degrees);
  Routine WaitingCD(Ptr<UIWaitingModel> model);

  Ref<RunningRoutine> timeOut;
  float angle = 0;
};

}  // namespace fern
