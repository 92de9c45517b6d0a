/*
 * Registers five view classes with a UIManager, each under the UIDefine entry of the same name.
 */
#include "ai/views/register_ai_views.h"

#include "ai/views/ui_buy_worker_view.h"
#include "ai/views/ui_population_view.h"
#include "ai/views/ui_wake_pop_up_view.h"
#include "ui/core/ui_define.h"
#include "ui/core/ui_manager.h"

namespace fern {

void RegisterAIViews(UIManager& views) {
  // The class and its entry are given separately, so each pair has to be matched by hand.
  views.Register<UIWakePopUpView>(UIDefine::UIWakePopUpView);
  views.Register<UIBuyWorkerView>(UIDefine::UIBuyWorkerView);
  views.Register<UIPopulationView>(UIDefine::UIPopulationView);
  views.Register<UIPopulationPopUpView>(UIDefine::UIPopulationPopUpView);
  views.Register<UIDetailBarPopulationPopUpView>(UIDefine::UIDetailBarPopulationPopUpView);
}

}  // namespace fern
