#include "hud/register_hud.h"

#include "hud/core/hud_component.h"
#include "hud/parts/hud_button.h"
#include "hud/parts/hud_hv_slider.h"
#include "hud/parts/hud_icon.h"
#include "hud/parts/hud_slider.h"
#include "platform/scene/component_registry.h"

namespace fern {

void RegisterHUDComponents() {
  platform::ComponentRegistry::Register<HUDButton, HUDComponent, HUDHVSlider, HUDIcon, HUDSlider>();
}

}  // namespace fern
