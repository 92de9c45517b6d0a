/*
 * Ties the HUD's classes to the names under which the game creates them. One function hands
 * component classes to the component registry; the other binds each HUDType to the view class that
 * draws it. Several types may share one class, and a class's name often differs from its type's,
 * so look a widget up by its HUDType.
 */
#include "hud/register_hud.h"

#include "hud/core/hud_component.h"
#include "hud/core/hud_kind.h"
#include "hud/core/hud_view_base.h"
#include "hud/parts/hud_button.h"
#include "hud/parts/hud_hv_slider.h"
#include "hud/parts/hud_icon.h"
#include "hud/parts/hud_slider.h"
#include "hud/widgets/hud_bars.h"
#include "hud/widgets/hud_building.h"
#include "hud/widgets/hud_count_down.h"
#include "hud/widgets/hud_dialogue_text.h"
#include "hud/widgets/hud_guidance_arrow.h"
#include "hud/widgets/hud_icon_marks.h"
#include "hud/widgets/hud_icon_text.h"
#include "hud/widgets/hud_rescue.h"
#include "hud/widgets/hud_sleeping.h"
#include "hud/widgets/hud_star.h"
#include "hud/widgets/hud_text.h"
#include "hud/widgets/hud_text_sign.h"
#include "platform/scene/component_registry.h"
#include "specials/thunder/hud_countdown_thunder.h"
#include "ui/motion/pop_out_and_close.h"
#include "ui/motion/rasing_curve_random_end.h"

namespace fern {

// Registers the parts that sit on nodes, as opposed to the views, which are bound to a HUDType
// below.
void RegisterHUDComponents() {
  platform::ComponentRegistry::Register<HUDButton, HUDComponent, HUDHVSlider, HUDIcon, HUDSlider>();
  // HUD_DialogueText drives a PopOutAndClose through its PopOutTween field, so a speech bubble
  // uses both of these types.
  platform::ComponentRegistry::Register<HUD_DialogueText, PopOutAndClose, RasingCurveRandomEnd>();
}

void RegisterHUDWidgets() {
  HUDKind::Register<HUDBuilding>(HUDType::Building);
  HUDKind::Register<HUDCountDown>(HUDType::CountDown);
  HUDKind::Register<HUDCountDown2>(HUDType::CountDown2);
  HUDKind::Register<HUDCountdownThunder>(HUDType::Countdown_Thunder);
  HUDKind::Register<HUDDialogText_Reno>(HUDType::DialogText_Renovation);
  HUDKind::Register<HUDGuidanceArrow>(HUDType::GuidanceArrow);
  // The counted bar serves RemainingLife; the bars for Pollute, Reload and Steal take a ready
  // fraction instead.
  HUDKind::Register<HUDHealthPoint>(HUDType::RemainingLife);
  HUDKind::Register<HUDHintArrow>(HUDType::HintArrow);
  // Marks over sprites and over puddles are two types with one class, so a change to
  // HUDIconMark_Reno affects both.
  HUDKind::Register<HUDIconMark_Reno>(HUDType::IconMarkFollowSprite_Renovation);
  HUDKind::Register<HUDIconMark_Reno>(HUDType::IconMarkFollowPuddle_Renovation);
  HUDKind::Register<HUDIconWithResName>(HUDType::IconWithName);
  HUDKind::Register<HUDOperatorPreview>(HUDType::OperationPreview);
  HUDKind::Register<HUDPollute>(HUDType::Pollute);
  HUDKind::Register<HUDPurePicture>(HUDType::Combo);
  // The plain base view is enough here: this type adds no behaviour of its own.
  HUDKind::Register<HUDViewBase>(HUDType::OrderArticle_Tips_Heroic);
  HUDKind::Register<HUDRedundancy>(HUDType::Redundancy);
  HUDKind::Register<HUDReload>(HUDType::Reload);
  HUDKind::Register<HUDRescue>(HUDType::ArticleRescue);
  HUDKind::Register<HUDSleeping>(HUDType::Sleeping);
  HUDKind::Register<HUD_Star>(HUDType::Star_Fill);
  HUDKind::Register<HUDSteal>(HUDType::Steal);
  HUDKind::Register<HUDText>(HUDType::PureText);
  HUDKind::Register<HUDTextSign>(HUDType::TextSign);
  HUDKind::Register<HUDTextWithBg>(HUDType::SeriousCellTips);
  // The four gains and the shortened felling time share HUDIconText, so a change to that class
  // shows in all five.
  for (const HUDType gain : {HUDType::IncreasePoints, HUDType::IncreasePopulation, HUDType::IncreaseActivityScore,
                             HUDType::IncreaseOtherValue, HUDType::ReduceBuilding_FellingTime}) {
    HUDKind::Register<HUDIconText>(gain);
  }
}

}  // namespace fern
