#include "homeland/register_homeland.h"

#include "homeland/renovation/views/ui_renovation_task_reward_view.h"
#include "ui/core/ui_define.h"
#include "ui/core/ui_manager.h"

namespace fern {

void RegisterHomelandViews(UIManager& views) {
  views.Register<UIRenovationTaskRewardView>(UIDefine::UIRenovationTaskRewardView);
}

}  // namespace fern
