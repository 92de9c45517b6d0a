/*
 * Registers the daily task window, its gate, its completion tip and the system-opening icon flight
 * with the UI manager, each under its own UIDefine entry.
 */
#include "tasks/register_tasks.h"

#include "tasks/views/ui_daily_task_view.h"
#include "tutorial/views/ui_system_open_icon_fly_view.h"
#include "ui/core/ui_define.h"
#include "ui/core/ui_manager.h"

namespace fern {

void RegisterTaskViews(UIManager& views) {
  views.Register<UIDailyTaskView>(UIDefine::UIDailyTaskView);
  views.Register<UIDailyTaskGateView>(UIDefine::UIDailyTaskGateView);
  views.Register<UIDailytaskCompleteTipsView>(UIDefine::UIDailytaskCompleteTipsView);
  views.Register<UISystemOpenIconFlyView>(UIDefine::UISystemOpenIconFlyView);
}

}  // namespace fern
