/*
 * Starts a sign-in once the terms are agreed to, and keeps the state that the login view shows.
 * The view's buttons lead to SignIn, which locks them until LoginCallback reports back. Messages
 * set whether the buttons show and which version is displayed.
 */
#include "account/views/ui_login_presenter.h"

#include "account/login_proxy.h"
#include "account/messages.h"
#include "account/views/ui_login_view.h"
#include "ads_analytics/messages.h"
#include "assets/messages.h"
#include "config/localization.h"
#include "ui/widgets/ui_common_tools.h"

namespace fern {

void UILoginPresenter::AttachView(UIBaseView& uiPanelView) {
  UIPresenter::AttachView(uiPanelView);
  subscriptions.Add(MSG_LOGIN_SHOWBTNCONTENT, {this, &UILoginPresenter::ShowUIBtnContent});
  subscriptions.Add(MSG_UI_NOTIFY_VESION_NUMBER, {this, &UILoginPresenter::NotifyVersionNumberCB_login});
}

void UILoginPresenter::SignIn(User::ePlatformType type) {
  if (!IsAllowLogin()) return;
  Notify(MSG_BI_EVENT, "channel_select", {{"action", "选择渠道"}, {"channel", ToText(ToNumber(type))}});
  // Locked before the sign-in starts: if the callback came at once, locking afterwards would leave
  // the buttons dead.
  View().SetBtnInteractable(false);

  const Action<bool> callback(this, &UILoginPresenter::LoginCallback);
  LoginProxy& login = LoginProxy::GetInstance();
  if (type == User::ePlatformType::STANDALONE) {
    login.Login_Standalone(callback);
  } else {
    login.Login(static_cast<QXLoginPlatform>(type), callback);  // the two share their numbers
  }
}

bool UILoginPresenter::IsAllowLogin() const {
  if (!IsAgreed) UICommonTools::GetInstance().ShowCommonTips(Localize("屏幕文字协议确认"));
  return IsAgreed;
}

// The screen stays up while the archive loads, when a second sign-in would change the identity under it.
void UILoginPresenter::LoginCallback(bool success) {
  View().SetBtnInteractable(true);
  // After a failure the flag is untouched, so the buttons remain for another try.
  if (success) IsShowBtnContent = false;
}

void UILoginPresenter::NotifyVersionNumberCB_login(const std::string& version) {
  // Kept even while the view is closed, as its OnOpen shows the stored text.
  VersionNumberStr = version;
  if (View().IsOpen()) View().SetVersionNumberStr(version);
}

}  // namespace fern
