#include "newhome/register_newhome.h"

#include "newhome/views/ui_hero_instance_view.h"
#include "newhome/views/ui_heroic_instance_entrance_details_view.h"
#include "newhome/views/ui_speed_up_pop_up_view.h"
#include "ui/core/ui_define.h"
#include "ui/core/ui_manager.h"

namespace fern {

void RegisterNewhomeViews(UIManager& views) {
  views.Register<UIHeroInstanceView>(UIDefine::UIHeroInstanceView);
  views.Register<UIHeroicInstanceEntranceDetailsView>(UIDefine::UIHeroicInstanceEntranceDetailsView);
  views.Register<UISpeedUpPopUpView>(UIDefine::UISpeedUpPopUpView);
}

}  // namespace fern
