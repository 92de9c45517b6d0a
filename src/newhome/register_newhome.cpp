/*
 * Ties the screen and widget classes of the new homeland to the ids they go by. Screens are handed
 * to the given manager under a UIDefine id, and the widgets that float over the work are handed to
 * HUDKind under a HUDType id. Template parts are registered apart from both, by class alone.
 * Nothing is opened or built by name here: a class is paired with its id, and the pairing is all
 * that these functions contribute.
 */
#include "newhome/register_newhome.h"

#include "hud/core/hud_kind.h"
#include "hud/core/hud_type.h"
#include "newhome/orders/views/ui_order_popups.h"
#include "newhome/orders/views/ui_order_system_view.h"
#include "newhome/tasks/views/ui_new_home_complete_task_view.h"
#include "newhome/tasks/views/ui_new_home_create_task_view.h"
#include "newhome/tasks/views/ui_new_home_task_item_gate_view.h"
#include "newhome/tasks/views/ui_new_home_task_view.h"
#include "newhome/views/hud_building_heroic_widgets.h"
#include "newhome/views/hud_icon_mark_heroic.h"
#include "newhome/views/hud_order_marks_heroic.h"
#include "newhome/views/hud_production_panels_heroic.h"
#include "newhome/views/ui_hero_instance_view.h"
#include "newhome/views/ui_heroic_instance_entrance_details_view.h"
#include "newhome/views/ui_speed_up_pop_up_view.h"
#include "platform/scene/component_registry.h"
#include "ui/core/ui_define.h"
#include "ui/core/ui_manager.h"

namespace fern {

// The views go into the manager passed in, while the widgets go through a static call on HUDKind
// that knows nothing of that manager. Calling this for a second manager would therefore give it
// the views, but register the same widgets again.
void RegisterNewhomeViews(UIManager& views) {
  views.Register<UIHeroInstanceView>(UIDefine::UIHeroInstanceView);
  views.Register<UIHeroicInstanceEntranceDetailsView>(UIDefine::UIHeroicInstanceEntranceDetailsView);
  views.Register<UISpeedUpPopUpView>(UIDefine::UISpeedUpPopUpView);

  // The orders.
  views.Register<UIOrderSystemView>(UIDefine::UIOrderSystemView);
  views.Register<UINewRecipeView>(UIDefine::UINewRecipeView);
  views.Register<UINewClothView>(UIDefine::UINewClothView);

  // The task chain.
  views.Register<UINewHomeCompleteTaskView>(UIDefine::UINewHomeCompleteTaskView);
  views.Register<UINewHomeSpecialTaskCompleteView>(UIDefine::UINewHomeSpecialTaskCompleteView);
  views.Register<UINewHomeCreateTaskView>(UIDefine::UINewHomeCreateTaskView);
  views.Register<UINewHomeTaskItemGateView>(UIDefine::UINewHomeTaskItemGateView);
  views.Register<UINewHomeTaskGateView>(UIDefine::UINewHomeTaskGateView);
  views.Register<UINewHomeTaskView>(UIDefine::UINewHomeTaskView);
  views.Register<UINewHomeTaskItemMsgView>(UIDefine::UINewHomeTaskItemMsgView);

  // The widgets over the new homeland's work.
  HUDKind::Register<HUDBuilding_Panel_Heroic>(HUDType::BuildingPanel_Heroic);
  HUDKind::Register<HUDBuilding_MarkIcon_Heroic>(HUDType::BuildingMark_Heroic);
  HUDKind::Register<HUDBuilding_CD_Heroic>(HUDType::BuildingCD_Heroic);
  HUDKind::Register<HUDBuilding_TipsMark_Heroic>(HUDType::BuildingTipsMark_Heroic);
  HUDKind::Register<HUDRedWorker_Heroic>(HUDType::RedWorker_Heroic);
  HUDKind::Register<HUDIconMark_Heroic>(HUDType::IconMark_Heroic);
  HUDKind::Register<HUDCropsPanel_Heroic>(HUDType::CropsPanel_Heroic);
  HUDKind::Register<HUDCollectPanel_Heroic>(HUDType::CollectPanel_Heroic);
  HUDKind::Register<HUD_Felling_Preview_Heroic>(HUDType::FellingPreview_Heroic);
  HUDKind::Register<HUD_Felling_Panel_Heroic>(HUDType::FellingPanel_Heroic);
  HUDKind::Register<HUD_Felling_CD_Heroic>(HUDType::FellingCD_Heroic);
  HUDKind::Register<HUD_MultiIconMark_Heroic>(HUDType::MultiIconMark_Heroic);
  HUDKind::Register<HUD_SuperMine_CD_Heroic>(HUDType::SuperMine_CD_Heroic);
}

// Takes no manager and no id, since the class itself is all that the registry is given. It is a
// separate call from RegisterNewhomeViews, so a caller that needs both has to make both.
void RegisterNewhomeComponents() { platform::ComponentRegistry::Register<HUDSlider_Cell>(); }

}  // namespace fern
