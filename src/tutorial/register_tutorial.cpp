/*
 * Binds the tutorial's two views to their UIDefine names and registers two helper components with
 * the platform. The views must be registered before Tutorial opens them by those names.
 */
#include "tutorial/register_tutorial.h"

#include "platform/scene/component_registry.h"
#include "tutorial/views/ui_tutorial_trigger_view.h"
#include "tutorial/views/ui_tutorial_view.h"
#include "tutorial/weak_guide_helper.h"
#include "ui/core/ui_define.h"
#include "ui/core/ui_manager.h"

namespace fern {

void RegisterTutorialViews(UIManager& views) {
  views.Register<UITutorialView>(UIDefine::UITutorialView);
  views.Register<UITutorialTriggerView>(UIDefine::UITutorialTriggerView);
}

void RegisterTutorialComponents() { platform::ComponentRegistry::Register<TutorialDraw, NewBehaviourScript>(); }

}  // namespace fern
