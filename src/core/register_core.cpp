/*
 * Enters the core's loading background component in the platform's registry and its cutscene view
 * in the view manager, under UIDefine::UICutsceneView.
 */
#include "core/register_core.h"

#include "core/views/ui_cutscene_view.h"
#include "core/views/ui_loading_bg_fit_screen.h"
#include "platform/scene/component_registry.h"
#include "ui/core/ui_manager.h"

namespace fern {

void RegisterCoreComponents() { platform::ComponentRegistry::Register<UILoadingBGFitScreen>(); }

void RegisterCoreViews(UIManager& views) { views.Register<UICutsceneView>(UIDefine::UICutsceneView); }

}  // namespace fern
