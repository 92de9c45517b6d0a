#include "ui/overlays/ui_little_tips_view.h"

#include "outpost/views/ui_little_tips_outpost_select_level_btn.h"
#include "progression/views/ui_little_tips_level_btn.h"
#include "ui/core/ui_manager.h"
#include "ui/messages.h"
#include "ui/overlays/little_tips_content.h"

namespace fern {

void UILittleTipsView::OnCtor() { AddEventListener(MSG_UI_TIPSPANEL_OPEN, {this, &UILittleTipsView::OnReceviveMsg}); }

void UILittleTipsView::OnLoaded() {
  const auto slot = [this](int index) { return Child(Format("Panel/TipsContent_{0}", index)); };
  contents = {{TipsType::LEVEL_BUTTON, Make<UILittleTips_LevelBtn>(slot(0))},
              {TipsType::UPGRADE_SLIDER, Make<UILittleTips_Score>(slot(1))},
              {TipsType::SCORE_PERSONAL_VIEW, Make<UILittleTips_Score>(slot(2))},
              {TipsType::ARTICLE, Make<UILittleTips_Article>(slot(3))},
              {TipsType::OUTPOSTSELECTLEVEL, Make<UILittleTips_OutpostSelectLevelBtn>(slot(4))},
              {TipsType::SHOWTEXT, Make<UILittleTips_ShowText>(slot(5))},
              {TipsType::ARROWS, Make<UILittleTips_Arrow>(slot(6))}};
}

void UILittleTipsView::OnReceviveMsg(const Ptr<UILittleTipsModel>& model) {
  if (!model) return;
  if (!m_currentModel) {
    UIManager::GetInstance().Open(UIName(), model);
  } else if (model->tipsType == m_currentModel->tipsType) {
    SetTipsModel(model);
  } else {
    m_modelQueue.push_back(model);
  }
}

void UILittleTipsView::OnOpen(const Ptr<IUIModel>& args) {
  if (const auto model = args.As<UILittleTipsModel>()) SetTipsModel(model);
}

void UILittleTipsView::SetTipsModel(const Ptr<UILittleTipsModel>& model) {
  m_currentModel = model;
  const auto current = CurrentContent();
  if (!current) return;
  for (const auto& [type, content] : contents) content->Show("", content == current);
  current->Refresh(*model);
}

Ptr<LittleTipsContent> UILittleTipsView::CurrentContent() const {
  return m_currentModel ? contents.GetOr(m_currentModel->tipsType) : nullptr;
}

void UILittleTipsView::RefreshLocalization() {
  if (const auto content = CurrentContent()) content->RefreshLocalization();
}

void UILittleTipsView::Update(float) {
  if (const auto content = CurrentContent()) content->Update();
}

void UILittleTipsView::OnHide() {
  if (const auto content = CurrentContent()) content->OnHide();
  if (const auto hidden = std::exchange(m_currentModel, nullptr)) hidden->callback_OnHideView();
  if (m_modelQueue.empty() || m_currentModel) return;
  const auto next = m_modelQueue.front();
  m_modelQueue.pop_front();
  OnReceviveMsg(next);
}

}  // namespace fern
