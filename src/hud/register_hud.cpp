#include "hud/register_hud.h"

#include "hud/core/hud_component.h"
#include "hud/core/hud_kind.h"
#include "hud/parts/hud_button.h"
#include "hud/parts/hud_hv_slider.h"
#include "hud/parts/hud_icon.h"
#include "hud/parts/hud_slider.h"
#include "hud/widgets/hud_building.h"
#include "hud/widgets/hud_icon_text.h"
#include "platform/scene/component_registry.h"
#include "ui/motion/pop_out_and_close.h"
#include "ui/motion/rasing_curve_random_end.h"

namespace fern {

void RegisterHUDComponents() {
  platform::ComponentRegistry::Register<HUDButton, HUDComponent, HUDHVSlider, HUDIcon, HUDSlider>();
  platform::ComponentRegistry::Register<PopOutAndClose, RasingCurveRandomEnd>();
}

void RegisterHUDWidgets() {
  HUDKind::Register<HUDBuilding>(HUDType::Building);
  for (const HUDType gain : {HUDType::IncreasePoints, HUDType::IncreasePopulation, HUDType::IncreaseActivityScore,
                             HUDType::IncreaseOtherValue, HUDType::ReduceBuilding_FellingTime}) {
    HUDKind::Register<HUDIconText>(gain);
  }
}

}  // namespace fern
