/*
 * Fills a UIManager with the screens of the activity level, tying each view class to the UIDefine
 * entry of the same name. The manager is only borrowed for the call, and no state is kept here.
 */
#include "activitylevel/register_activitylevel.h"

#include "activitylevel/views/ui_activity_dial_view.h"
#include "activitylevel/views/ui_activity_main_view.h"
#include "activitylevel/views/ui_activity_order_conversion_view.h"
#include "activitylevel/views/ui_new_activity_task_views.h"
#include "ui/core/ui_define.h"
#include "ui/core/ui_manager.h"

namespace fern {

// A view added to this folder needs its own line here, with class and entry kept in step.
void RegisterActivityLevelViews(UIManager& views) {
  views.Register<UIActivityMainView>(UIDefine::UIActivityMainView);
  views.Register<UIActivityMainNewView>(UIDefine::UIActivityMainNewView);
  views.Register<UIActivityDialView>(UIDefine::UIActivityDialView);
  views.Register<UIActivityOrderConversionView>(UIDefine::UIActivityOrderConversionView);
  views.Register<UIActivityOrderConversionInfoView>(UIDefine::UIActivityOrderConversionInfoView);
  views.Register<UINewActivityTaskGateView>(UIDefine::UINewActivityTaskGateView);
  views.Register<UINewActivityTaskGiftView>(UIDefine::UINewActivityTaskGiftView);
  views.Register<UINewActivityTaskGiftMsgView>(UIDefine::UINewActivityTaskGiftMsgView);
}

}  // namespace fern
