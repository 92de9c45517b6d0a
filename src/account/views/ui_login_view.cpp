#include "account/views/ui_login_view.h"

#include "account/views/ui_login_presenter.h"
#include "config/table_datas.h"
#include "platform/app/device.h"
#include "platform/input/pointer_event.h"
#include "platform/plugins/login_plugin.h"
#include "platform/widgets/event_trigger.h"
#include "platform/widgets/text.h"
#include "platform/widgets/toggle.h"
#include "ui/core/ui_manager.h"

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
  Get<platform::EventTrigger>("text_Terms")
      ->Add(platform::TriggerType::PointerClick, {this, &UILoginView::OnTermsClick});
  Show("text_Pretend", platform::ILoginPlugin::Current().IsPretend());
}

void UILoginView::RefreshLocalization() { SetLocalized("text_Terms", "登陆条款内容"); }

void UILoginView::OnOpen(const Ptr<IUIModel>&) {
  presenter->IsAgreed = Get<platform::Toggle>("toggle_Agree")->IsOn();
  Hide("PlatformPopUp");
  Hide("btn_Apple");
  SetText("text_PlatformDesc", "Login and save current game process to the cloud.");
  SetVersionNumberStr(presenter->VersionNumberStr);
}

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
  for (Path button : {"btn_Apple", "btn_Facebook", "btn_ClosePlatform", "btn_Guest"}) {
    SetInteractable(button, interactable);
  }
}

void UILoginView::OnTermsClick(const platform::PointerEvent& click) const {
  const platform::Camera* camera = UIManager::GetInstance().UICamera().Get();
  if (Get<platform::Text>("text_Terms")->LinkAt(click.position, camera) != 0) return;
  platform::Device::OpenUrl(OrEmpty(TableDatas::GetDataBaseConfig(kAddressesRow, "Parameter6")));
}

}  // namespace fern
