/*
 * Stands between the archive buttons and the callbacks in the model. SetModel keeps the model and
 * hands its two summaries to the view. A click on either archive opens a question through Confirm,
 * whose answer leads to Choose, which runs the callback and closes the view; retry goes to Choose
 * directly.
 */
#include "persistence/views/ui_select_archive_presenter.h"

#include "config/localization.h"
#include "core/logger.h"
#include "persistence/views/ui_select_archive_model.h"
#include "persistence/views/ui_select_archive_view.h"
#include "ui/messages.h"
#include "ui/popups/ui_pure_text_pop_up_model.h"

namespace fern {

void UISelectArchivePresenter::SetModel(const Ptr<UISelectArchiveModel>& newModel) {
  Logger::Log("UISelectArchivePresenter SetModel", newModel ? newModel->ToString() : "null");
  // Null leaves the model from before in place.
  if (!newModel) return;
  model = newModel;
  View().SetKeyData(model->CloudData, model->NativeData);
}

void UISelectArchivePresenter::OnCloudArchiveClick() {
  Logger::Log("UISelectArchivePresenter OnCloudArchiveClick");
  if (model) Confirm("云存储选择界面弹窗描述文字101", model->OnSelectCloudArchiveCB);
}

void UISelectArchivePresenter::OnNativeArchiveClick() {
  Logger::Log("UISelectArchivePresenter OnNativeArchiveClick");
  if (!model) return;
  // An UpdateTime of 0 means that the device's data was never uploaded, which the question words
  // differently.
  const bool neverUploaded = model->NativeData && model->NativeData->UpdateTime == 0;
  Confirm(neverUploaded ? "云存储选择界面弹窗描述文字106" : "云存储选择界面弹窗描述文字102",
          model->OnSelectNativeArchiveCB);
}

void UISelectArchivePresenter::OnRetryClick() {
  if (model) Choose(model->OnLogoutCB);
}

void UISelectArchivePresenter::Confirm(std::string_view descriptionKey, const Action<>& choice) {
  // The lambda holds a copy of the choice, so the question keeps its callback even if SetModel
  // replaces the model meanwhile.
  const auto question = UIPureTextPopUpModel::Notice(Localize("云存储选择界面标题文字101"), Localize(descriptionKey),
                                                     {this, [this, choice](bool) { Choose(choice); }},
                                                     UIPureTextPopUpModel::SubType::SELECT_ARCHIVE);
  question->AddButtonCB(PopUpButtonType::CANCLE, nullptr);
  Notify(MSG_UI_OPEN_POPUPPANEL, question);
}

void UISelectArchivePresenter::Choose(const Action<>& choice) const {
  Logger::Log("UISelectArchivePresenter confirmed");
  choice();
  CloseView();
}

}  // namespace fern
