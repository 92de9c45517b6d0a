/*
 * Ties the view classes of the progression screens to the UIDefine ids under which the UI manager
 * knows them. The single function makes one Register call for each view, with the class as the
 * template argument and the id as the value. It keeps no state of its own: the caller passes in
 * the manager, and the pairs end up there.
 */
#include "progression/register_progression.h"

#include "progression/views/ui_coin_pop_up_view.h"
#include "progression/views/ui_epitaph_bar_view.h"
#include "progression/views/ui_epitaph_view.h"
#include "progression/views/ui_exit_level_view.h"
#include "progression/views/ui_hero_coin_bar_view.h"
#include "progression/views/ui_insufficient_coins_view.h"
#include "progression/views/ui_level_complete_view.h"
#include "progression/views/ui_level_msg_view.h"
#include "progression/views/ui_level_task_view.h"
#include "progression/views/ui_level_up_view.h"
#include "progression/views/ui_level_view.h"
#include "progression/views/ui_reward_for_repeated_view.h"
#include "progression/views/ui_reward_view.h"
#include "progression/views/ui_task_pop_up_view.h"
#include "progression/views/ui_task_view.h"
#include "progression/views/ui_time_level_count_down_view.h"
#include "progression/views/ui_time_level_increase_time_view.h"
#include "progression/views/ui_time_level_msg_view.h"
#include "progression/views/ui_time_level_reward_view.h"
#include "ui/core/ui_manager.h"

namespace fern {

// A further view needs its header included above and a line here that pairs the class with its own
// id.
void RegisterProgressionViews(UIManager& views) {
  views.Register<UIHeroCoinBarView>(UIDefine::UIHeroCoinBarView);
  views.Register<UILevelUpView>(UIDefine::UILevelUpView);
  views.Register<UIInsufficientCoinsView>(UIDefine::UIInsufficientCoinsView);
  views.Register<UICoinPopUpView>(UIDefine::UICoinPopUpView);
  views.Register<UILevelView>(UIDefine::UILevelView);
  views.Register<UILevelMsgView>(UIDefine::UILevelMsgView);
  views.Register<UITimeLevelMsgView>(UIDefine::UITimeLevelMsgView);
  views.Register<UILevelCompleteView>(UIDefine::UILevelCompleteView);
  views.Register<UIExitLevelView>(UIDefine::UIExitLevelView);
  views.Register<UILevelTaskView>(UIDefine::UILevelTaskView);
  views.Register<UITaskView>(UIDefine::UITaskView);
  views.Register<UITaskPopUpView>(UIDefine::UITaskPopUpView);
  // Four classes of the time-limited level carry Msg in their names while their ids do not, so
  // here the class and the id cannot be matched by name alone.
  views.Register<UITimeLevelCountDownMsgView>(UIDefine::UITimeLevelCountDownView);
  // No header bears this class's name: its declaration comes in through one of the view headers
  // above, as does that of the stumped view below.
  views.Register<UITimeLevelBeginMsgView>(UIDefine::UITimeLevelBeginView);
  views.Register<UITimeLevelIncreaseTimeMsgView>(UIDefine::UITimeLevelIncreaseTimeView);
  views.Register<UITimeLevelStumpedMsgView>(UIDefine::UITimeLevelStumpedView);
  views.Register<UITimeLevelRewardView>(UIDefine::UITimeLevelRewardView);
  views.Register<UIRewardForRepeatedView>(UIDefine::UIRewardForRepeatedView);
  views.Register<UIEpitaphBarView>(UIDefine::UIEpitaphBarView);
  views.Register<UIEpitaphView>(UIDefine::UIEpitaphView);
  views.Register<UIRewardView>(UIDefine::UIRewardView);
}

}  // namespace fern
