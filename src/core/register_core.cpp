#include "core/register_core.h"

#include "core/views/ui_cutscene_view.h"
#include "ui/core/ui_manager.h"

namespace fern {

void RegisterCoreComponents() {}

void RegisterCoreViews(UIManager& views) { views.Register<UICutsceneView>(UIDefine::UICutsceneView); }

}  // namespace fern
