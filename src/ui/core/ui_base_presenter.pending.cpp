/*
 * Gives the presenter's out-of-line methods empty bodies, so attaching stores no view.
 */
#include "ui/core/ui_base_presenter.h"

namespace fern {

void UIBasePresenter::AttachView(UIBaseView&) {}

void UIBasePresenter::DetachView(UIBaseView&) {}

void UIBasePresenter::CloseView(bool) const {}

}  // namespace fern
