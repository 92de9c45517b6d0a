/*
 * Shows the waiting mask, turns its indicator frame by frame and ends a wait that lasts too long.
 * OnOpen restarts the turning and replaces any running countdown with one for the new model;
 * OnHide stops both.
 */
#include "ui/popups/ui_top_mask_view.h"

#include "config/base_config.h"
#include "core/logger.h"
#include "ui/core/ui_manager.h"
#include "ui/popups/ui_top_mask_presenter.h"
#include "ui/popups/ui_waiting_model.h"

namespace fern {
namespace {

constexpr float kDegreesPerSecond = 100;
constexpr float kThreeTurns = 1080;
constexpr int kProtectTimeRow = 302;

}  // namespace

void UITopMaskView::OnCtor() { m_presenter = MakePresenter<UITopMaskPresenter>(); }

void UITopMaskView::OnOpen(const Ptr<IUIModel>& args) {
  const auto model = args.As<UIWaitingModel>();
  if (model) RefreshShow(*model);
  GoRound();
  // Comes before the new countdown starts; otherwise the earlier one would go on and close the
  // mask during the new wait.
  StopWaitingCD();
  // The time-out answers for the wait that opened the mask, whoever opened it.
  m_presenter->SetModel(model);
  // Without a model there is no countdown, and the mask stays until something else closes it.
  if (model) timeOut = StartRoutine(this, WaitingCD(model));
}

void UITopMaskView::RefreshShow(const UIWaitingModel& model) const {
  SetDesc(model.waitingDesc);
  Show("Panel/img_DescBg", !model.waitingDesc.empty());
  Show("Panel/text_Desc", !model.waitingDesc.empty());
  Show("Panel/img_Waiting");
}

void UITopMaskView::SetDesc(std::string_view text) const { SetText("Panel/text_Desc", text); }

void UITopMaskView::Update(float deltaTime) {
  if (!m_rounding) return;
  const float next = m_EulerAngles - kDegreesPerSecond * deltaTime;
  // At 100 degrees a second the wrap comes after 10.8 seconds. Three whole turns look the same as
  // 0, so the reset does not show as a jump.
  TurnTo(next <= -kThreeTurns ? 0 : next);
}

// A hidden mask has nothing left to time out: the wait it stood for is over.
void UITopMaskView::OnHide() {
  StopRound();
  StopWaitingCD();
}

void UITopMaskView::GoRound() {
  TurnTo(0);
  m_rounding = true;
}

void UITopMaskView::StopRound() {
  TurnTo(0);
  m_rounding = false;
}

void UITopMaskView::StopWaitingCD() {
  if (!timeOut) return;
  StopRoutine(timeOut);
  timeOut = nullptr;
  Logger::Log("UITopMaskView :: StopWaitingCD");
}

void UITopMaskView::TurnTo(float degrees) {
  m_EulerAngles = degrees;
  Child("Panel/img_Waiting")->SetLocalEulerAngles({0, 0, m_EulerAngles});
}

Routine UITopMaskView::WaitingCD(Ptr<UIWaitingModel> model) {
  if (model->timeLimit <= 0 && m_protectTime < 0) {
    m_protectTime = BaseConfig(kProtectTimeRow).Float("Parameter1", 0);
  }
  const float seconds = model->timeLimit > 0 ? model->timeLimit : m_protectTime;
  // A negative limit from the table switches the time-out off.
  if (seconds < 0) co_return;
  co_await Seconds(seconds);
  timeOut = nullptr;  // over now, so the closing below has nothing to stop
  // The mask closes before the presenter answers, so a failure popup is requested after the mask
  // has been told to close. The presenter still has the model then, as OnHide does not clear it.
  UIManager::GetInstance().Close(UIName());
  m_presenter->WaitingTimeOut();
}

}  // namespace fern
