/*
 * Connects the nodes of the cloud-save window to its presenter and offers it small setters for
 * text and visibility. OnCtor makes the presenter, OnLoaded picks the button style and hands the
 * button nodes over, and OnOpen asks for the data, which comes back through the setters.
 */
#include "cloudstore/views/ui_cloud_save_view.h"

#include "cloudstore/views/ui_cloud_save_presenter.h"
#include "config/localization.h"
#include "core/game_constants.h"
#include "platform/draw/camera.h"
#include "platform/plugins/login_plugin.h"
#include "platform/scene/node.h"
#include "platform/widgets/layout_group.h"
#include "platform/widgets/text.h"
#include "ui/core/ui_manager.h"

namespace fern {

void UICloudSaveView::OnCtor() { m_presenter = MakePresenter<UICloudSavePresenter>(); }

void UICloudSaveView::OnLoaded() {
  const bool customStyle = GameConstants::USE_CUSTOM_STYLE_LOGIN_BUTTON;
  const Path facebook = customStyle ? "btn_Facebook" : "btn_Facebook_0";
  const Path apple = customStyle ? "btn_Apple" : "btn_Apple_0";
  Get<platform::Row>("BtnGroup")->SetSpacing(customStyle ? 32 : 180);
  // Apple's button exists but is not offered.
  for (const Path button : {"btn_Facebook_0", "btn_Apple_0", "btn_Facebook", "btn_Apple"})
    Show(button, button == facebook);

  OnClick(facebook, {m_presenter.Get(), &UICloudSavePresenter::OnFacebookBtnClick});
  OnClick("btn_CollectFirstBindAward", {m_presenter.Get(), &UICloudSavePresenter::OnCollectFirstBindAwardClick});
  // The hidden Apple button is handed over all the same, because the presenter sets the state of
  // both buttons at each refresh.
  m_presenter->SetAppleButtonView(Child(apple));
  m_presenter->SetFacebookButtonView(Child(facebook));
  // On the desktop no real account stands behind the sign-in buttons, and the window says so.
  Show("text_Pretend", platform::ILoginPlugin::Current().IsPretend());
}

void UICloudSaveView::RefreshLocalization() {
  SetLocalized("text_Title", "云存储标题文字101");
  // The count comes from the static reader, so this text does not depend on RequestData having
  // run.
  SetLocalized("text_Desc", "云存储描述文字101",
               Format("<color=#37990C> {0} </color>", UICloudSavePresenter::AwardDiamondCount()));
  const bool english = Localization::GetInstance().GetLanguageType() == LanguageType::EN;
  Get<platform::Text>("text_Desc")->SetLineSpacing(english ? 50 : 8);
}

void UICloudSaveView::OnOpen(const Ptr<IUIModel>&) { m_presenter->RequestData(); }

void UICloudSaveView::SetStateDesc(std::string_view text) const { SetText("text_stateDesc", text); }

void UICloudSaveView::SetCollectButtonState(bool alreadyCollect, int count) const {
  Show("btn_CollectFirstBindAward", !alreadyCollect);
  // The count is left alone once the award is taken, as the button is hidden then.
  if (!alreadyCollect) SetText("text_count", count);
}

void UICloudSaveView::ShowRedPoint(bool shown) const { Show("UIGuidanceFinger", shown); }

Vec3 UICloudSaveView::GetDiamondIconScreenPos() const {
  const Vec3 point = UIManager::GetInstance().UICamera()->WorldToScreenPoint(Child("img_diamond")->Position());
  // Drops the depth that the camera adds, leaving a flat screen point.
  return {point.x, point.y, 0};
}

}  // namespace fern
