/*
 * Opens and closes the waiting mask on request, and decides what follows when a wait runs out. The
 * message handler only asks UIManager; the opened view hands its model back through SetModel, and
 * WaitingTimeOut later reads that model.
 */
#include "ui/popups/ui_top_mask_presenter.h"

#include "config/localization.h"
#include "ui/core/ui_define.h"
#include "ui/core/ui_manager.h"
#include "ui/messages.h"
#include "ui/popups/ui_pure_text_pop_up_model.h"
#include "ui/popups/ui_waiting_model.h"

namespace fern {

void UITopMaskPresenter::AttachView(UIBaseView& view) {
  UIPresenter::AttachView(view);
  m_model = Make<UIWaitingModel>();
  subscriptions.Add(MSG_UI_OPEN_WAITING_VIEW, {this, &UITopMaskPresenter::OpenWaitingViewFunc});
}

void UITopMaskPresenter::OpenWaitingViewFunc(bool isOpen, const Ptr<UIWaitingModel>& model) {
  if (!isOpen) return UIManager::GetInstance().Close(UIDefine::UITopMaskView);
  UIManager::GetInstance().Open(UIDefine::UITopMaskView, model);
}

void UITopMaskPresenter::SetModel(const Ptr<UIWaitingModel>& model) {
  // A default model replaces null because WaitingTimeOut reads m_model without a check.
  m_model = model ? model : Make<UIWaitingModel>();
}

void UITopMaskPresenter::WaitingTimeOut() const {
  using enum UIWaitingModel::WaitingType;
  // The caller's callback comes first and rules out both popups. A NET wait without a callback
  // matches neither branch and ends without a message.
  if (m_model->timeoutCallback) return m_model->timeoutCallback();
  if (m_model->waitingType == PAY) {
    Notify(MSG_UI_OPEN_POPUPPANEL,
           UIPureTextPopUpModel::Notice(Localize("弹窗支付异常标题"), Localize("弹窗支付异常内容1"), nullptr,
                                        UIPureTextPopUpModel::SubType::PAY_RESULT));
    UIManager::GetInstance().Close(UIDefine::UIPlacePopUpView);
  } else if (m_model->waitingType == LOGIN) {
    Notify(MSG_UI_OPEN_POPUPPANEL,
           UIPureTextPopUpModel::Notice(Localize("弹窗登录异常标题"), Localize("弹窗登录异常内容1")));
  }
}

}  // namespace fern
