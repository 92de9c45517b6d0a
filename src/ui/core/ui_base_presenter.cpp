/*
 * Ties a presenter to its view: attaching stores the reference through which CloseView reads the
 * view's name, so closing needs an attached view.
 */
#include "ui/core/ui_base_presenter.h"

#include "ui/core/ui_base_view.h"
#include "ui/core/ui_manager.h"

namespace fern {

void UIBasePresenter::AttachView(UIBaseView& uiPanelView) { m_uiPanelView = &uiPanelView; }

void UIBasePresenter::DetachView(UIBaseView&) {
  m_uiPanelView = nullptr;
  subscriptions.Clear();
}

void UIBasePresenter::CloseView(bool jumpView) const {
  UIManager::GetInstance().Close(m_uiPanelView->UIName(), jumpView);
}

}  // namespace fern
