/*
 * Shows the sign-in screen: its buttons, the agreement to the terms and the version number. Taps
 * go to the presenter, created in OnCtor before OnLoaded binds to it. The way back is mostly by
 * polling: Update reads the presenter's flag and shows either the buttons or the progress area.
 */
#include "account/views/ui_login_view.h"

#include "account/views/ui_login_presenter.h"
#include "config/base_config.h"
#include "config/localization.h"
#include "platform/app/device.h"
#include "platform/plugins/login_plugin.h"
#include "platform/widgets/text.h"
#include "platform/widgets/toggle.h"
#include "ui/messages.h"
#include "ui/popups/ui_pure_text_pop_up_model.h"
#include "ui/widgets/super_link_pointer.h"

namespace fern {
namespace {

constexpr int kAddressesRow = 301;  // of table_baseconfig

}  // namespace

void UILoginView::OnCtor() { presenter = MakePresenter<UILoginPresenter>(); }

void UILoginView::OnLoaded() {
  OnClick("btn_Guest", {presenter.Get(), &UILoginPresenter::OnAnonymousBtnClick});
  OnClick("btn_Apple", {presenter.Get(), &UILoginPresenter::OnAppleBtnClick});
  OnClick("btn_Facebook", {presenter.Get(), &UILoginPresenter::OnFacebookBtnClick});
  OnToggle("toggle_Agree", {presenter.Get(), &UILoginPresenter::OnToggleValueChanged});
  // The terms are the text's first link.
  Get<SuperLinkPointer>("text_Terms")->m_callbackDic[0] = {this, &UILoginView::OnTermsClick};
  Show("text_Pretend", platform::ILoginPlugin::Current().IsPretend());
}

void UILoginView::RefreshLocalization() {
  SetLocalized("text_Terms", "登陆条款内容");
  SetLocalized("text_PlatformDesc", "登录界面账号说明");
}

void UILoginView::OnOpen(const Ptr<IUIModel>&) {
  // Read from the toggle itself, so the presenter agrees with what is on screen even before the
  // player touches it.
  presenter->IsAgreed = Get<platform::Toggle>("toggle_Agree")->IsOn();
  Hide("PlatformPopUp");
  Hide("btn_Apple");
  // Shows a version that arrived before the screen opened; until one has come the text is empty
  // and stays hidden.
  SetVersionNumberStr(presenter->VersionNumberStr);
}

// Applied on each update, so the presenter only has to change its flag and the two areas never
// show together.
void UILoginView::Update(float) { ShowBtnContent(presenter->IsShowBtnContent); }

void UILoginView::ShowBtnContent(bool show) const {
  Show("Panel/BtnContent", show);
  Show("Panel/ProgressContent", !show);
}

void UILoginView::SetVersionNumberStr(std::string_view version) const {
  SetText("text_Version", version);
  Show("text_Version", !version.empty());
}

void UILoginView::SetBtnInteractable(bool interactable) const {
  // The agreement toggle is not in the list, so it still reacts while a sign-in runs.
  for (Path button : {"btn_Apple", "btn_Facebook", "btn_ClosePlatform", "btn_Guest"}) {
    SetInteractable(button, interactable);
  }
}

// The terms open at their web address when the game has one; until then the game shows its own short terms.
void UILoginView::OnTermsClick() const {
  const std::string address = BaseConfig(kAddressesRow).Text("Parameter6");
  // Returning here keeps the built-in terms from opening as well.
  if (!address.empty()) return platform::Device::OpenUrl(address);
  const Ptr<UIPureTextPopUpModel> terms =
      UIPureTextPopUpModel::Notice(Localize("服务条款标题"), Localize("服务条款正文"));
  terms->switchToHUDPanelLayer = true;
  Notify(MSG_UI_OPEN_POPUPPANEL, terms);
}

}  // namespace fern
