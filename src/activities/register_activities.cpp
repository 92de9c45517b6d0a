/*
 * Ties ten window names to their view classes, so that the UI manager can open an activity window
 * by name. The gates also open UIScoreRankView and UILevelActivityView, which are not among these
 * ten. A new activity window needs its own line here, with a matching name in UIDefine.
 */
#include "activities/register_activities.h"

#include "activities/views/ui_activity_gate_view.h"
#include "activities/views/ui_activity_windows.h"
#include "ui/core/ui_define.h"
#include "ui/core/ui_manager.h"

namespace fern {

void RegisterActivityViews(UIManager& views) {
  views.Register<UIActivityGateView>(UIDefine::UIActivityGateView);
  views.Register<UIActivityBuffStartView>(UIDefine::UIActivityBuffStartView);
  views.Register<UIActivityOrderStartView>(UIDefine::UIActivityOrderStartView);
  views.Register<UIActivityPreView>(UIDefine::UIActivityPreView);
  views.Register<UIActivityStartView>(UIDefine::UIActivityStartView);
  views.Register<UIActivityRewardView>(UIDefine::UIActivityRewardView);
  views.Register<UIActivityCasualStartView>(UIDefine::UIActivityCasualStartView);
  views.Register<UIActivityCasualRewardView>(UIDefine::UIActivityCasualRewardView);
  views.Register<UIActivityTaskRewardView>(UIDefine::UIActivityTaskRewardView);
  views.Register<UIActivityCasualPointRewardView>(UIDefine::UIActivityCasualPointRewardView);
}

}  // namespace fern
