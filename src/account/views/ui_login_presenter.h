#pragma once

#include <string>

#include "account/user.h"
#include "ui/core/ui_base_presenter.h"

namespace fern {

class UILoginView;

// Answers the sign-in buttons, once the player has agreed to the terms.
class UILoginPresenter : public UIPresenter<UILoginView> {
 public:
  void AttachView(UIBaseView& uiPanelView) override;

  void OnAppleBtnClick() { SignIn(User::ePlatformType::APPLE); }
  void OnFacebookBtnClick() { SignIn(User::ePlatformType::FACEBOOK); }
  void OnAnonymousBtnClick() { SignIn(User::ePlatformType::STANDALONE); }
  void OnToggleValueChanged(bool isOn) { IsAgreed = isOn; }

  bool IsAgreed = false;
  bool IsShowBtnContent = false;  // the buttons, rather than the progress area
  std::string VersionNumberStr;

 private:
  void SignIn(User::ePlatformType type);
  bool IsAllowLogin() const;
  void LoginCallback(bool success);
  void ShowUIBtnContent(bool show) { IsShowBtnContent = show; }
  void NotifyVersionNumberCB_login(const std::string& version);
};

}  // namespace fern
