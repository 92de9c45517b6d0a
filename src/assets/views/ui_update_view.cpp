#include "assets/views/ui_update_view.h"

#include "core/messages.h"
#include "ui/core/ui_manager.h"

namespace fern {

void UIUpdateView::OnCtor() { presenter = MakePresenter<UIUpdatePresenter>(); }

void UIUpdateView::OnLoaded() {
  OnClick("btn_Update", {presenter.Get(), &UIUpdatePresenter::OnClickUpdateBtn});
  OnClick("btn_Close", {presenter.Get(), &UIUpdatePresenter::OnClickCloseBtn});
}

void UIUpdateView::RefreshLocalization() {
  SetText("text_Title", "UPDATE");
  SetText("text_Desc",
          "Dear players, for your experience, please go to the App Store to download the newiest version before "
          "proceeding.");
  SetText("btn_Update", "Update");
}

void UIUpdateView::OnOpen(const Ptr<IUIModel>& args) {
  if (const Ptr<UIUpdateModel> model = args.As<UIUpdateModel>()) presenter->SetModel(model);
  whileOpen.Add(MSG_SYSTEM_LEAVE, {presenter.Get(), &UIUpdatePresenter::OnSystemLeave});
}

void UIUpdateView::OnHide() { SetVersion("", ""); }

void UIUpdateView::ShowCloseBtn(bool shown) const { Show("btn_Close", shown); }

void UIUpdateView::SetVersion(std::string_view current, std::string_view latest) const {
  SetText("text_CurrentVersion", Format("current version <color=#D15F3C>{0}</color>", current));
  SetText("text_NewVersion", Format("new version <color=#D15F3C>{0}</color>", latest));
}

void UIUpdatePresenter::SetModel(const Ptr<UIUpdateModel>& shown) {
  model = shown;
  View().ShowCloseBtn(model->ShowCloseButton);
  View().SetVersion(model->CurrentVersion, model->LatestVersion);
}

void UIUpdatePresenter::OnClickUpdateBtn() const {
  if (model) model->ClickButton_Callback(UIUpdateModel::eButtonType::UPDATE_BUTTON);
}

void UIUpdatePresenter::OnClickCloseBtn() const {
  if (model) model->ClickButton_Callback(UIUpdateModel::eButtonType::CLOSE_BUTTON);
}

void UIUpdatePresenter::OnSystemLeave(bool leave) const {
  UIManager& views = UIManager::GetInstance();
  if (!leave && !views.PanelIsOpen(UIDefine::UIUpdateTipsView)) views.Open(UIDefine::UIUpdateTipsView);
}

}  // namespace fern
