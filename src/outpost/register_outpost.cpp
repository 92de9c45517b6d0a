/*
 * Connects the outpost code to the registries that create its objects. Views are tied to their
 * UIDefine ids in the manager passed in, while the component and the cutscene tracks are
 * registered without one.
 */
#include "outpost/register_outpost.h"

#include "outpost/cutscene_tracks.h"
#include "outpost/views/ui_entrance_view.h"
#include "outpost/views/ui_levelcondition_and_outpost_task_view.h"
#include "outpost/views/ui_outpost_view.h"
#include "outpost/views/ui_selection_level_view.h"
#include "outpost/views/ui_world_map_view.h"
#include "platform/scene/component_registry.h"
#include "ui/core/ui_define.h"
#include "ui/core/ui_manager.h"

namespace fern {

void RegisterOutpostViews(UIManager& views) {
  // A view is opened and closed by the id given here: EntranceItem, for example, closes the
  // chooser as UIEntranceView. An id and its class must therefore stay paired.
  views.Register<UIEntranceView>(UIDefine::UIEntranceView);
  views.Register<UIEntranceUnlockExplainView>(UIDefine::UIEntranceUnlockExplainView);
  views.Register<UIOutpostView>(UIDefine::UIOutpostView);
  views.Register<UIOutpostStarsProgressView>(UIDefine::UIOutpostStarsProgressView);
  views.Register<UIOutpostTaskMsgView>(UIDefine::UIOutpostTaskMsgView);
  views.Register<UISelectionLevelView>(UIDefine::UISelectionLevelView);
  views.Register<UIWorldMapView>(UIDefine::UIWorldMapView);
  views.Register<UILevelconditionAndOutpostTaskView>(UIDefine::UILevelconditionAndOutpostTaskView);
}

void RegisterOutpostComponents() {
  platform::ComponentRegistry::Register<PassiveSignalData>();
  RegisterCutsceneTracks();
}

}  // namespace fern
