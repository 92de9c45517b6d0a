/*
 * Shows the current and the latest version and reports button presses to whoever opened the
 * screen. The view gives the model to its presenter, which pushes the versions and the close
 * button's state back into the view and sends clicks to the model's callback. The view keeps both
 * versions itself, because its labels are built again whenever the texts are refreshed.
 */
#include "assets/views/ui_update_view.h"

#include "config/localization.h"
#include "core/messages.h"
#include "ui/core/ui_manager.h"

namespace fern {

std::string StartUpText(std::string_view key, std::string_view english, std::string_view argument) {
  // The key is not looked up on this path; the English pattern is filled in directly, so {0} works
  // the same in both languages.
  if (!Localization::GetInstance().Diagnoses()) return Format(english, argument);
  return Localize(key, argument);
}

void UIUpdateView::OnCtor() { presenter = MakePresenter<UIUpdatePresenter>(); }

void UIUpdateView::OnLoaded() {
  OnClick("btn_Update", {presenter.Get(), &UIUpdatePresenter::OnClickUpdateBtn});
  OnClick("btn_Close", {presenter.Get(), &UIUpdatePresenter::OnClickCloseBtn});
}

void UIUpdateView::RefreshLocalization() {
  SetText("text_Title", StartUpText("更新界面标题", "UPDATE"));
  SetText("text_Desc", StartUpText("更新界面说明",
                                   "Dear players, for your experience, please go to the App Store to download the "
                                   "newiest version before proceeding."));
  SetText("btn_Update", StartUpText("更新界面按钮", "Update"));
  // The version labels mix translated words with a number, so a change of language has to rebuild
  // them from the stored versions.
  ShowVersions();
}

void UIUpdateView::OnOpen(const Ptr<IUIModel>& args) {
  if (const Ptr<UIUpdateModel> model = args.As<UIUpdateModel>()) presenter->SetModel(model);
  whileOpen.Add(MSG_SYSTEM_LEAVE, {presenter.Get(), &UIUpdatePresenter::OnSystemLeave});
}

// Clears the labels, so that a later opening does not start with the old numbers.
void UIUpdateView::OnHide() { SetVersion("", ""); }

void UIUpdateView::ShowCloseBtn(bool shown) const { Show("btn_Close", shown); }

void UIUpdateView::SetVersion(std::string_view current, std::string_view latest) {
  currentVersion = current;
  latestVersion = latest;
  ShowVersions();
}

void UIUpdateView::ShowVersions() const {
  SetText("text_CurrentVersion",
          StartUpText("更新界面当前版本", "current version <color=#D15F3C>{0}</color>", currentVersion));
  SetText("text_NewVersion", StartUpText("更新界面最新版本", "new version <color=#D15F3C>{0}</color>", latestVersion));
}

void UIUpdatePresenter::SetModel(const Ptr<UIUpdateModel>& shown) {
  model = shown;
  View().ShowCloseBtn(model->ShowCloseButton);
  View().SetVersion(model->CurrentVersion, model->LatestVersion);
}

void UIUpdatePresenter::OnClickUpdateBtn() const {
  // There is no model until SetModel has run, and a click before that does nothing.
  if (model) model->ClickButton_Callback(UIUpdateModel::eButtonType::UPDATE_BUTTON);
}

void UIUpdatePresenter::OnClickCloseBtn() const {
  if (model) model->ClickButton_Callback(UIUpdateModel::eButtonType::CLOSE_BUTTON);
}

void UIUpdatePresenter::OnSystemLeave(bool leave) const {
  UIManager& views = UIManager::GetInstance();
  // A false value means that the player has come back. The second test keeps repeated trips to the
  // store from opening the tips again while they are still on screen.
  if (!leave && !views.PanelIsOpen(UIDefine::UIUpdateTipsView)) views.Open(UIDefine::UIUpdateTipsView);
}

}  // namespace fern
