/*
 * Shows two plain popups about ice score, the first leading to the second by its button. Both keep
 * the model from opening until hiding, only to hand it to EndPopupProcess. The texts are fixed and
 * do not depend on it.
 */
#include "map/plots/views/ui_ice_cell_view.h"

#include "ui/core/ui_define.h"
#include "ui/core/ui_manager.h"
#include "ui/messages.h"
#include "ui/popups/ui_pop_up_base_model.h"

namespace fern {

void UIIceCellView::OnLoaded() {
  OnClick("Panel/Content_345/Content/btn_Close",
          {this, [] { UIManager::GetInstance().Close(UIDefine::UIIceCellView); }});
  OnClick("Panel/Content_345/Content/Ok", {this, &UIIceCellView::OnShowHelpClick});
}

void UIIceCellView::OnOpen(const Ptr<IUIModel>& args) {
  model = args.As<UIModel>();
  // Fills the texts at each opening, so a language changed in between is picked up.
  RefreshLocalization();
}

void UIIceCellView::OnHide() { EndPopupProcess(model); }

void UIIceCellView::RefreshLocalization() {
  SetLocalized("Panel/Content_345/Content/text_Title", "钻石岛积分弹窗标题");
  SetLocalized("Panel/Content_345/Content/text_Desc_Up", "钻石岛积分弹窗描述文字101");
  SetLocalized("Panel/Content_345/Content/text_Desc", "钻石岛积分弹窗描述文字102");
  SetLocalized("Panel/Content_345/Content/Ok/Text", "钻石岛积分弹窗按钮文字");
}

void UIIceCellView::OnShowHelpClick() {
  // This popup is closed before the help is asked for, which gets a new model of its own.
  UIManager::GetInstance().Close(UIDefine::UIIceCellView);
  Notify(MSG_UI_OPEN_POPUPPANEL, Make<UIPopUpBaseModel>(PopUpType::IceCellHelp));
}

void UIIceCellHelpView::OnLoaded() {
  OnClick("Panel/Content_345/Content/btn_Close",
          {this, [] { UIManager::GetInstance().Close(UIDefine::UIIceCellHelpView); }});
}

void UIIceCellHelpView::OnOpen(const Ptr<IUIModel>& args) {
  model = args.As<UIModel>();
  RefreshLocalization();
}

void UIIceCellHelpView::OnHide() { EndPopupProcess(model); }

void UIIceCellHelpView::RefreshLocalization() {
  SetLocalized("Panel/Content_345/Content/text_Desc", "钻石岛积分说明文字");
}

}  // namespace fern
