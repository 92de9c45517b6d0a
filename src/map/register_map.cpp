/*
 * Makes the map's classes known to the platform and the UI. Components and HUD widgets go to
 * registries reached through static calls, while screens go to the manager that is passed in.
 */
#include "map/register_map.h"

#include "hud/core/hud_kind.h"
#include "map/clouds/views/hud_cloud_show.h"
#include "map/healing/views/hud_treat.h"
#include "map/input/custom_input_module.h"
#include "map/input/gesture_dispatcher.h"
#include "map/input/scroll_drag.h"
#include "map/input/ui_shovel_gesture_dispatcher.h"
#include "map/plots/views/ui_habitat_views.h"
#include "map/plots/views/ui_ice_cell_view.h"
#include "map/plots/views/ui_place_pop_up_view.h"
#include "map/plots/views/ui_plot_treasure_views.h"
#include "map/search/route_logic.h"
#include "platform/scene/component_registry.h"
#include "ui/core/ui_define.h"
#include "ui/core/ui_manager.h"

namespace fern {

void RegisterMapComponents() {
  platform::ComponentRegistry::Register<CustomInputModule>();
  platform::ComponentRegistry::Register<GestureDispatcher>();
  platform::ComponentRegistry::Register<ScrollDrag>();
  platform::ComponentRegistry::Register<UIShovelGestureDispatcher>();
  platform::ComponentRegistry::Register<PathNode>();
}

// Each screen is registered under the UIDefine name by which callers open and close it, so this
// has to run before the first such call. The search button of UIPlacePopUpView, for one, opens
// UIPopUpPlotTreasurePreviewView by its name.
void RegisterMapViews(UIManager& views) {
  views.Register<UIPlacePopUpView>(UIDefine::UIPlacePopUpView);
  views.Register<UIPopUpPlotTreasurePreviewView>(UIDefine::UIPopUpPlotTreasurePreviewView);
  views.Register<UIHabitatView>(UIDefine::UIHabitatView);
  views.Register<UIHabitatRewardView>(UIDefine::UIHabitatRewardView);
  views.Register<UIIceCellView>(UIDefine::UIIceCellView);
  views.Register<UIIceCellHelpView>(UIDefine::UIIceCellHelpView);
  HUDKind::Register<HUDTreat>(HUDType::Treating);
  HUDKind::Register<HUDCloudShow>(HUDType::CloudShow);
}

}  // namespace fern
