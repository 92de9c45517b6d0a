/*
 * Opens and closes the cutscene panel on request by message. The view's OnCtor creates the
 * presenter, whose AttachView subscribes the two free functions; they go through UIManager and
 * need no view of their own.
 */
#include "core/views/ui_cutscene_view.h"

#include "core/messages.h"
#include "ui/core/ui_manager.h"

namespace fern {
namespace {

void OpenCutsceneViewFunc() {
  UIManager& views = UIManager::GetInstance();
  if (!views.PanelIsOpen(UIDefine::UICutsceneView)) views.Open(UIDefine::UICutsceneView);
}

void CloseCutsceneViewFunc() { UIManager::GetInstance().Close(UIDefine::UICutsceneView); }

}  // namespace

void UICutscenePresenter::AttachView(UIBaseView& view) {
  UIBasePresenter::AttachView(view);
  subscriptions.Add(MSG_UI_OPEN_CUT_SCENE_VIEW, &OpenCutsceneViewFunc);
  subscriptions.Add(MSG_UI_CLOSE_CUT_SCENE_VIEW, &CloseCutsceneViewFunc);
}

void UICutsceneView::OnCtor() {
  m_uiPanelLayer = UIPanelLayer::HUD;
  MakePresenter<UICutscenePresenter>();
}

}  // namespace fern
