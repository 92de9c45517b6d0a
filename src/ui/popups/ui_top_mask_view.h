#pragma once

#include "base/routine.h"
#include "ui/core/ui_base_view.h"

namespace fern {

class UITopMaskPresenter;
class UIWaitingModel;

// Covers everything with a turning indicator while the game waits, and gives up after a time limit.
class UITopMaskView : public UIBaseView {
 public:
  void RefreshShow(const UIWaitingModel& model) const;
  void SetDesc(std::string_view text) const;
  // The indicator starts and stops turning from upright.
  void GoRound();
  void StopRound();
  void StopWaitingCD();

 protected:
  void OnCtor() override;
  void OnOpen(const Ptr<IUIModel>& args) override;
  void Update(float deltaTime) override;
  void OnHide() override;

 private:
  void TurnTo(float degrees);
  Routine WaitingCD(Ptr<UIWaitingModel> model);

  Ptr<UITopMaskPresenter> m_presenter;
  Ref<RunningRoutine> timeOut;
  float m_protectTime = -1;  // seconds; read from the table at the first wait without a limit of its own
  bool m_rounding = false;
  float m_EulerAngles = 0;  // degrees about the screen's axis; clockwise is negative
};

}  // namespace fern
