/*
 * Asks the tracking question and hands the answer to whoever opened the popup. The view makes its
 * presenter in OnCtor; OnLoaded binds both buttons to it and OnOpen gives it the model, so the
 * presenter must exist before either runs. Both buttons end in Answer.
 */
#include "ads_analytics/views/ui_authorization_tracking_view.h"

#include "ui/core/ui_define.h"
#include "ui/core/ui_manager.h"

namespace fern {

void UIAuthorizationTrackingView::OnCtor() { m_presenter = MakePresenter<UIAuthorizationTrackingPresenter>(); }

void UIAuthorizationTrackingView::OnLoaded() {
  OnClick("Panel/BtnGroup/btn_No", {m_presenter.Get(), &UIAuthorizationTrackingPresenter::OnClickNoBtn});
  OnClick("Panel/BtnGroup/btn_Agree", {m_presenter.Get(), &UIAuthorizationTrackingPresenter::OnClickAgreeBtn});
}

void UIAuthorizationTrackingView::RefreshLocalization() {
  SetLocalized("Panel/text_Desc", "应用追踪授权弹窗描述文字101");
  SetLocalized("Panel/BtnGroup/btn_No/Text", "好评按钮100");
  SetLocalized("Panel/BtnGroup/btn_Agree/Text", "应用追踪授权弹窗按钮101");
}

void UIAuthorizationTrackingView::OnOpen(const Ptr<IUIModel>& args) { m_presenter->SetModel(args); }

void UIAuthorizationTrackingPresenter::SetModel(const Ptr<IUIModel>& args) {
  if (!args) return;
  m_model = args.As<UIAuthorizationTrackingModel>();
}

void UIAuthorizationTrackingPresenter::OnClickNoBtn() { Answer(UIAuthorizationTrackingModel::ButtonType::NO); }

void UIAuthorizationTrackingPresenter::OnClickAgreeBtn() { Answer(UIAuthorizationTrackingModel::ButtonType::AGREE); }

// The popup closes first, so that whatever the answer opens comes over the game and not under the question.
void UIAuthorizationTrackingPresenter::Answer(UIAuthorizationTrackingModel::ButtonType answer) {
  UIManager::GetInstance().Close(UIDefine::UIAuthorizationTrackingView, false);
  // The popup may have been opened without a model, or with one whose Callback was not set; the
  // answer then only closes it.
  if (m_model && m_model->Callback) m_model->Callback(answer);
}

}  // namespace fern
