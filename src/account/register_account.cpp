#include "account/register_account.h"

#include "account/settings/views/ui_setting_view.h"
#include "account/views/ui_login_view.h"
#include "ui/core/ui_manager.h"

namespace fern {

void RegisterAccountViews(UIManager& views) {
  views.Register<UILoginView>(UIDefine::UILoginView);
  views.Register<UISettingView>(UIDefine::UISettingView);
}

}  // namespace fern
