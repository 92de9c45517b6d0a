#include "ui/popups/ui_common_show_msg_tips_view.h"

#include "ui/popups/ui_common_show_msg_tips_model.h"
#include "ui/popups/ui_common_show_msg_tips_presenter.h"

namespace fern {

void UICommonShowMsgTipsView::OnCtor() { presenter = MakePresenter<UICommonShowMsgTipsPresenter>(); }

void UICommonShowMsgTipsView::OnOpen(const Ptr<IUIModel>& args) {
  if (const auto model = args.As<UICommonShowMsgTipsModel>()) presenter->SetShowData(*model);
}

void UICommonShowMsgTipsView::ShowItem(const Item& item, std::string_view source) const {
  SetLocalized("text_Name", item.nameKey);
  SetLocalized("text_Msg", item.messageKey);
  SetText("text_Level", Format("Lv.{0}", item.level));
  SetText("text_ToLevel", source);
  for (std::string_view side : {"Left", "Right"}) {
    SetSprite(Format("qualitity_{0}", side), Format("ui_argb_common_tipspj{0}", item.quality));
    SetSprite(Format("img_Ribbon_{0}", side), Format("ui_argb_common_pjtiao{0}", item.quality));
  }
  SetItem("IconPanel", item.iconId);
}

}  // namespace fern
