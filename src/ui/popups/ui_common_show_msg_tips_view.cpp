/*
 * Paints the item tips panel. Opening it with a fitting model sends that model to the presenter,
 * which looks the item up and comes back through ShowItem; other arguments leave the panel
 * untouched.
 */
#include "ui/popups/ui_common_show_msg_tips_view.h"

#include <string>

#include "ui/popups/ui_common_show_msg_tips_model.h"
#include "ui/popups/ui_common_show_msg_tips_presenter.h"

namespace fern {
namespace {

// Followed by the quality.
constexpr std::string_view qualititBgPath = "ui_argb_common_tipspj";
constexpr std::string_view ribbonBgPath = "ui_argb_common_pjtiao";

}  // namespace

void UICommonShowMsgTipsView::OnCtor() { presenter = MakePresenter<UICommonShowMsgTipsPresenter>(); }

void UICommonShowMsgTipsView::OnOpen(const Ptr<IUIModel>& args) {
  if (const auto model = args.As<UICommonShowMsgTipsModel>()) presenter->SetShowData(*model);
}

// The name and message are keys and are localized here, while the source arrives as finished text.
void UICommonShowMsgTipsView::ShowItem(const Item& item, std::string_view source) const {
  SetLocalized("Panel/Bg/text_Name", item.nameKey);
  SetLocalized("Panel/Bg/text_Msg", item.messageKey);
  SetText("Panel/Bg/text_Level", Format("Lv.{0}", item.level));
  SetText("Panel/Bg/text_ToLevel", source);
  // Quality "3" gives "ui_argb_common_tipspj3", used for both halves; each quality in the tables
  // needs such a background and a ribbon.
  const std::string background = Format("{0}{1}", qualititBgPath, item.quality);
  const std::string ribbon = Format("{0}{1}", ribbonBgPath, item.quality);
  SetSprite("Panel/Bg/ArticleBg/qualitity_Left", background);
  SetSprite("Panel/Bg/ArticleBg/qualitity_Right", background);
  SetSprite("Panel/Bg/ArticleBg/img_Ribbon_Left", ribbon);
  SetSprite("Panel/Bg/ArticleBg/img_Ribbon_Right", ribbon);
  SetItem("Panel/Bg/ArticleBg/IconPanel", item.iconId);
}

}  // namespace fern
