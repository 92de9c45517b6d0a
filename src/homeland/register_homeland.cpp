/*
 * Ties the homeland's view classes to their UIDefine ids and makes its scene components known to
 * the registry. The two functions are independent of each other and keep no state of their own.
 */
#include "homeland/register_homeland.h"

#include "homeland/renovation/puddle_logic.h"
#include "homeland/renovation/views/ui_renovation_new_task_view.h"
#include "homeland/renovation/views/ui_renovation_task_msg_view.h"
#include "homeland/renovation/views/ui_renovation_task_reward_view.h"
#include "homeland/renovation/views/ui_renovation_view.h"
#include "homeland/renovation/views/ui_replace_avatar_view.h"
#include "homeland/views/ui_homeland_task_views.h"
#include "homeland/views/ui_homeland_view.h"
#include "outpost/outpost_signal_handler.h"
#include "outpost/views/ui_black_bar_view.h"
#include "platform/scene/component_registry.h"
#include "ui/core/ui_define.h"
#include "ui/core/ui_manager.h"

namespace fern {

// Each line pairs a class with the id of the same name. A new homeland view needs its own line
// here, and a wrong pairing would still compile if the class is a view, so check both halves.
void RegisterHomelandViews(UIManager& views) {
  views.Register<UIHomelandView>(UIDefine::UIHomelandView);
  views.Register<UIHomelandTaskGateView>(UIDefine::UIHomelandTaskGateView);
  views.Register<UIHomelandTaskView>(UIDefine::UIHomelandTaskView);
  views.Register<UIRenovationTaskRewardView>(UIDefine::UIRenovationTaskRewardView);
  views.Register<UIRenovationNewTaskView>(UIDefine::UIRenovationNewTaskView);
  views.Register<UIRenovationTaskMsgView>(UIDefine::UIRenovationTaskMsgView);
  views.Register<UIRenovationUnlockLeafView>(UIDefine::UIRenovationUnlockLeafView);
  views.Register<UIRenovationLeafDescView>(UIDefine::UIRenovationLeafDescView);
  views.Register<UIRenovationView>(UIDefine::UIRenovationView);
  views.Register<UIRenovationTaskGateView>(UIDefine::UIRenovationTaskGateView);
  views.Register<UIReplaceAvatarView>(UIDefine::UIReplaceAvatarView);
  // The stories' letterbox, which the outposts' cutscenes share.
  views.Register<UIBlackBarView>(UIDefine::UIBlackBarView);
}

// PuddleConfig looks for PuddleNode components in the loaded scene, so the puddles' stage settings
// depend on this type being registered.
void RegisterHomelandComponents() { platform::ComponentRegistry::Register<OutpostSignalHandler, PuddleNode>(); }

}  // namespace fern
