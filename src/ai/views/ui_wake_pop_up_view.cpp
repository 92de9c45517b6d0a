/*
 * Joins the wake popup's buttons to its presenter, which holds the model from OnOpen until OnHide
 * and runs its callback on agreement.
 */
#include "ai/views/ui_wake_pop_up_view.h"

#include "ai/views/ui_wake_pop_up_model.h"

namespace fern {

void UIWakePopUpPresenter::OnCancleClick() { CloseView(); }

// Closes first, so that the advert opens over the map and not over this popup.
void UIWakePopUpPresenter::OnOKClick() {
  // This local pointer still holds the model if closing reaches OnHide, which clears the
  // presenter's own.
  const Ptr<UIWakePopUpModel> agreed = model;
  CloseView();
  if (agreed && agreed->playAdCallback) agreed->playAdCallback();
}

void UIWakePopUpView::OnCtor() { presenter = MakePresenter<UIWakePopUpPresenter>(); }

void UIWakePopUpView::OnLoaded() {
  OnClick("Panel/Bg/BtnGroup/btn_Cancle", {presenter.Get(), &UIWakePopUpPresenter::OnCancleClick});
  OnClick("Panel/Bg/BtnGroup/btn_OK", {presenter.Get(), &UIWakePopUpPresenter::OnOKClick});
}

void UIWakePopUpView::OnOpen(const Ptr<IUIModel>& args) {
  const Ptr<UIWakePopUpModel> model = args.As<UIWakePopUpModel>();
  presenter->SetModel(model);
  if (model) SetItem("Panel/Bg/go_GraphicRoot", model->tableID);
}

void UIWakePopUpView::OnHide() {
  // Comes before the reset, which would leave it only a null model to pass.
  EndPopupProcess(presenter->Model());
  presenter->SetModel(nullptr);
}

}  // namespace fern
