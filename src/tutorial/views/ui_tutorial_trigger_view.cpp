/*
 * Raises the LEVEL_UP trigger with the model's level and closes again, all within OnOpen.
 */
#include "tutorial/views/ui_tutorial_trigger_view.h"

#include "tutorial/messages.h"
#include "tutorial/views/ui_tutorial_trigger_model.h"
#include "ui/core/ui_define.h"
#include "ui/core/ui_manager.h"
#include "ui/messages.h"

namespace fern {

void UITutorialTriggerView::OnOpen(const Ptr<IUIModel>& args) {
  inProcess = false;
  if (const Ptr<UITutorialTriggerModel> model = args.As<UITutorialTriggerModel>()) {
    // Copied before the Close below, because OnHide reads it to decide whether to send
    // MSG_POPUP_PROCESSING_END.
    inProcess = model->inProcess;
    Notify(MSG_TUTORIAL_TRIGGER, TutorialTriggerKind::LEVEL_UP, model->curLevel, 0);
  }
  UIManager::GetInstance().Close(UIDefine::UITutorialTriggerView, false);
}

void UITutorialTriggerView::OnHide() {
  if (inProcess) Notify(MSG_POPUP_PROCESSING_END);
  inProcess = false;
}

}  // namespace fern
