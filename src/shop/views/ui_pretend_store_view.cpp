/*
 * Puts one purchase of the pretend store before the player and sends back the answer. The sheet
 * host wraps the incoming sheet in a model and opens the window with it; the buttons end in
 * Choose, while OnOpen and OnHide decline a sheet that still waits. The model member is the shared
 * state: it is set while an answer is owed.
 */
#include "shop/views/ui_pretend_store_view.h"

#include "ui/core/ui_define.h"
#include "ui/core/ui_manager.h"

namespace fern {

using Choice = platform::PretendStore::Choice;

void UIPretendStoreView::InstallAsSheet() {
  platform::PretendStore::SetSheetHost(
      Action<platform::PretendStore::Sheet>::Unowned([](platform::PretendStore::Sheet sheet) {
        auto request = Make<UIPretendStoreModel>();
        request->sheet = std::move(sheet);
        UIManager::GetInstance().Open(UIDefine::UIPretendStoreView, request);
      }));
}

void UIPretendStoreView::OnLoaded() {
  OnClick("btn_Pay", {this, [this] { Choose(Choice::Pay); }});
  OnClick("btn_Decline", {this, [this] { Choose(Choice::Decline); }});
  OnClick("btn_Fail", {this, [this] { Choose(Choice::Fail); }});
  OnClick("btn_PayLater", {this, [this] { Choose(Choice::PayLater); }});
  // Backing out of the sheet is the player's no, as the phone's own sheet has it.
  OnClick("btn_Close", {this, [this] { Choose(Choice::Decline); }});
}

void UIPretendStoreView::OnOpen(const Ptr<IUIModel>& args) {
  // A sheet that is still open for another purchase declines it.
  if (model) model->sheet.answer(Choice::Decline);
  model = args.As<UIPretendStoreModel>();
  if (!model) return;
  SetText("text_Product", model->sheet.title);
  SetText("text_Price", model->sheet.priceText);
}

void UIPretendStoreView::OnHide() {
  if (const Ptr<UIPretendStoreModel> shown = std::exchange(model, nullptr)) shown->sheet.answer(Choice::Decline);
}

void UIPretendStoreView::Choose(Choice choice) {
  // The model is taken out before Close, so that an OnHide run by the closing finds nothing to
  // decline.
  const Ptr<UIPretendStoreModel> shown = std::exchange(model, nullptr);
  Close();
  if (shown) shown->sheet.answer(choice);
}

}  // namespace fern
