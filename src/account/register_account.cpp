/*
 * Ties the account screens' view types to their UIDefine keys and sets how pretend notifications
 * are shown. Other account code opens these screens by key alone, so the registration belongs
 * ahead of the first such opening.
 */
#include "account/register_account.h"

#include "account/settings/views/ui_setting_view.h"
#include "account/views/ui_cancle_account_view.h"
#include "account/views/ui_contact_us_view.h"
#include "account/views/ui_five_star_view.h"
#include "account/views/ui_login_view.h"
#include "account/views/ui_personal_info_view.h"
#include "account/views/ui_replace_head_icon_view.h"
#include "config/localization.h"
#include "platform/plugins/pretend_notifications.h"
#include "ui/core/ui_manager.h"
#include "ui/widgets/ui_common_tools.h"

namespace fern {

// A new account screen needs a line here, and its type and key have to name the same view.
void RegisterAccountViews(UIManager& views) {
  views.Register<UILoginView>(UIDefine::UILoginView);
  views.Register<UISettingView>(UIDefine::UISettingView);
  views.Register<UIReplaceHeadIconView>(UIDefine::UIReplaceHeadIconView);
  views.Register<UIPlayerLevelView>(UIDefine::UIPlayerLevelView);
  views.Register<UIPersonalInfoView>(UIDefine::UIPersonalInfoView);
  views.Register<UICancleAccountView>(UIDefine::UICancleAccountView);
  views.Register<UIFiveStarView>(UIDefine::UIFiveStarView);
  views.Register<UIFeedbackView>(UIDefine::UIFeedbackView);
  views.Register<UIContactUsView>(UIDefine::UIContactUsView);
  views.Register<UIQuestionnaireBtnView>(UIDefine::UIQuestionnaireBtnView);
  views.Register<UIQuestionnaireView>(UIDefine::UIQuestionnaireView);
  // On the desktop a notification that comes due shows as a toast that says it is pretend.
  platform::PretendNotifications::SetScreen(
      Action<const platform::LocalNotification&>::Unowned([](const platform::LocalNotification& notification) {
        // The handler captures nothing, so it can outlive this call. The text is localized at the
        // moment of showing and thus follows the language in use then.
        UICommonTools::GetInstance().ShowCommonTips(Localize("假装通知提示", notification.title, notification.text));
      }));
}

}  // namespace fern
