/*
 * Takes requests for little tips from the message bus and decides whether each opens the view,
 * replaces the tip on show or waits. Opening goes through the UI manager to the view, whose OnOpen
 * comes back to SetTipsModel; that fills the content and records its kind. The recorded kind is
 * what later requests are judged by, and OnViewHide resets it and takes the next request from the
 * queue.
 */
#include "ui/overlays/ui_little_tips_presenter.h"

#include "outpost/views/ui_little_tips_outpost_select_level_btn.h"
#include "progression/views/ui_little_tips_level_btn.h"
#include "ui/core/ui_define.h"
#include "ui/core/ui_manager.h"
#include "ui/messages.h"
#include "ui/overlays/little_tips_content.h"

namespace fern {

UILittleTipsPresenter::UILittleTipsPresenter()
    : m_levelBtnView(Make<UILittleTips_LevelBtn>()),
      m_upgradeSliderView(Make<UILittleTips_UpgradeSlider>()),
      m_scoreView(Make<UILittleTips_Score>()),
      m_articleView(Make<UILittleTips_Article>()),
      m_selectLevelView(Make<UILittleTips_OutpostSelectLevelBtn>()),
      m_showTextView(Make<UILittleTips_ShowText>()),
      m_arrowsView(Make<UILittleTips_Arrow>()) {}

void UILittleTipsPresenter::AttachView(UIBaseView& view) {
  UIPresenter::AttachView(view);
  // Subscribed on attaching rather than on opening, because a request is what opens the view.
  subscriptions.Add(MSG_UI_TIPSPANEL_OPEN, {this, &UILittleTipsPresenter::OnReceviveMsg});
}

void UILittleTipsPresenter::Init(const std::array<Ref<platform::Node>, kSlotCount>& slots) const {
  // Slot i belongs to the kind with enum value i + 1, and the view's SwitchContent counts the same
  // way. A new kind must be added in both orders alike.
  m_levelBtnView->Init(slots[0]);
  m_upgradeSliderView->Init(slots[1]);
  m_scoreView->Init(slots[2]);
  m_articleView->Init(slots[3]);
  m_selectLevelView->Init(slots[4]);
  m_showTextView->Init(slots[5]);
  m_arrowsView->Init(slots[6]);
}

LittleTipsContent* UILittleTipsPresenter::ContentOf(TipsType type) const {
  switch (type) {
    case TipsType::LEVEL_BUTTON: return m_levelBtnView.Get();
    case TipsType::UPGRADE_SLIDER: return m_upgradeSliderView.Get();
    case TipsType::SCORE_PERSONAL_VIEW: return m_scoreView.Get();
    case TipsType::ARTICLE: return m_articleView.Get();
    case TipsType::OUTPOSTSELECTLEVEL: return m_selectLevelView.Get();
    case TipsType::SHOWTEXT: return m_showTextView.Get();
    case TipsType::ARROWS: return m_arrowsView.Get();
    case TipsType::NONE: break;
  }
  return nullptr;
}

void UILittleTipsPresenter::OnReceviveMsg(const Ptr<UILittleTipsModel>& model) {
  if (!model) return;
  if (m_currentShowingType == TipsType::NONE) {
    UIManager::GetInstance().Open(UIDefine::UILittleTipsView, model);
  } else if (model->tipsType == m_currentShowingType) {
    // The view is already open with the right slot, so new content is enough. The replaced model's
    // hide callback does not run; the one on show at closing gets it.
    SetTipsModel(model);
  } else {
    m_modelQueue.push_back(model);
  }
}

void UILittleTipsPresenter::SetTipsModel(const Ptr<UILittleTipsModel>& model) {
  if (!model) return;
  if (LittleTipsContent* content = ContentOf(model->tipsType)) content->Refresh(*model);
  m_currentModel = model;
  m_currentShowingType = model->tipsType;
}

void UILittleTipsPresenter::RefreshLocalization() const {
  m_levelBtnView->RefreshLocalization();
  m_upgradeSliderView->RefreshLocalization();
  m_scoreView->RefreshLocalization();
  m_articleView->RefreshLocalization();
}

void UILittleTipsPresenter::Update() const {
  // The other kinds do no work per frame.
  if (m_currentShowingType == TipsType::ARTICLE) m_articleView->Update();
}

void UILittleTipsPresenter::OnViewHide() {
  m_arrowsView->OnHide();
  // The tip on show ends once, whatever opens the view next.
  if (std::exchange(m_currentShowingType, TipsType::NONE) != TipsType::NONE && m_currentModel) {
    // The kind is already NONE here, so a request sent from within this callback opens the view at
    // once instead of joining the queue.
    m_currentModel->callback_OnHideView();
  }
  // If the callback has put a new tip on show, the queue waits for that one to close.
  if (m_modelQueue.empty() || m_currentShowingType != TipsType::NONE) return;
  const auto next = m_modelQueue.front();
  // Taken out before it is handled, so a nested hide cannot handle the same request again.
  m_modelQueue.pop_front();
  OnReceviveMsg(next);
}

}  // namespace fern
