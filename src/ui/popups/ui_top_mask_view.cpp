#include "ui/popups/ui_top_mask_view.h"

#include "base/parse.h"
#include "config/localization.h"
#include "config/table_datas.h"
#include "ui/core/ui_manager.h"
#include "ui/messages.h"
#include "ui/popups/ui_pure_text_pop_up_model.h"
#include "ui/popups/ui_waiting_model.h"

namespace fern {
namespace {

constexpr float kDegreesPerSecond = 100;
constexpr float kThreeTurns = 1080;
constexpr int kProtectTimeRow = 302;

// Below 0 the mask waits for ever.
float ProtectTime() { return TryParseFloat(TableDatas::GetDataBaseConfig(kProtectTimeRow, "Parameter1")).value_or(0); }

void WaitingTimeOut(const UIWaitingModel& model) {
  using enum UIWaitingModel::WaitingType;
  if (model.timeoutCallback) return model.timeoutCallback();
  if (model.waitingType == LOGIN) {
    Notify(MSG_UI_OPEN_POPUPPANEL,
           UIPureTextPopUpModel::Notice(Localize("弹窗登录异常标题"), Localize("弹窗登录异常内容1")));
  } else if (model.waitingType == PAY) {
    Notify(MSG_UI_OPEN_POPUPPANEL,
           UIPureTextPopUpModel::Notice(Localize("弹窗支付异常标题"), Localize("弹窗支付异常内容1"), nullptr,
                                        UIPureTextPopUpModel::SubType::PAY_RESULT));
    UIManager::GetInstance().Close(UIDefine::UIPlacePopUpView);
  }
}

}  // namespace

void UITopMaskView::OnOpen(const Ptr<IUIModel>& args) {
  TurnTo(0);
  StopRoutine(timeOut);
  const auto model = args.As<UIWaitingModel>();
  if (!model) return;
  SetText("Panel/text_Desc", model->waitingDesc);
  Show("Panel/text_Desc", !model->waitingDesc.empty());
  timeOut = StartRoutine(this, WaitingCD(model));
}

void UITopMaskView::Update(float deltaTime) {
  const float next = angle - kDegreesPerSecond * deltaTime;
  TurnTo(next <= -kThreeTurns ? 0 : next);
}

void UITopMaskView::OnHide() { StopRoutine(timeOut); }

void UITopMaskView::TurnTo(float degrees) {
  angle = degrees;
  Child("Panel/img_Waiting")->SetLocalEulerAngles({0, 0, angle});
}

Routine UITopMaskView::WaitingCD(Ptr<UIWaitingModel> model) {
  const float seconds = model->timeLimit > 0 ? model->timeLimit : ProtectTime();
  if (seconds < 0) co_return;
  co_await Seconds(seconds);
  UIManager::GetInstance().Close(UIName());
  WaitingTimeOut(*model);
}

}  // namespace fern
