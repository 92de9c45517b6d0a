/*
 * Connects the popup's widgets to its presenter: opening hands over the model, the presenter
 * answers through SetCount and SetUIBuyButton, and hiding ends the popup.
 */
#include "progression/views/ui_insufficient_coins_view.h"

#include "ads_analytics/bi_event_helper.h"
#include "core/game_constants.h"
#include "progression/views/ui_insufficient_coins_model.h"
#include "progression/views/ui_insufficient_coins_presenter.h"
#include "shop/pay_type.h"
#include "ui/widgets/ui_buy_button.h"

namespace fern {

void UIInsufficientCoinsView::OnCtor() { m_presenter = MakePresenter<UIInsufficientCoinsPresenter>(); }

void UIInsufficientCoinsView::OnLoaded() {
  OnClick("Panel/UIBuyButton", {m_presenter.Get(), &UIInsufficientCoinsPresenter::OnClickBuyButton});
  OnClick("btn_Close", {m_presenter.Get(), &UIInsufficientCoinsPresenter::OnClickCloseButton});
}

void UIInsufficientCoinsView::OnOpen(const Ptr<IUIModel>& args) {
  // The rate has to be in place before SetModel divides by it.
  m_presenter->RequestData();
  // Kept in a member because OnHide needs it again to end the popup.
  model = args.As<UIInsufficientCoinsModel>();
  if (!model) return;
  m_presenter->SetModel(model);
  if (model->coinType == GameConstants::GAMEOBJECT_FIGURE_HEROIC_GOLD_COUNT) BIEventHelper::SendGoldBeanWindow();
}

void UIInsufficientCoinsView::OnHide() {
  // EndPopupProcess takes the model, so the reference is dropped only afterwards.
  EndPopupProcess(model);
  model = nullptr;
}

void UIInsufficientCoinsView::RefreshLocalization() {
  SetLocalized("text_Title", "钻石买差值金豆标题文字");
  SetLocalized("Panel/text_Desc", "钻石买差值金豆描述文字101");
  SetLocalized("Panel/text_Desc2", "钻石买差值金豆描述文字102");
}

void UIInsufficientCoinsView::SetCount(int count) const { SetText("Panel/text_Count", count); }

void UIInsufficientCoinsView::SetUIBuyButton(int price) const {
  Get<UIBuyButton>("Panel/UIBuyButton")->SetButton(PayType::DIAMOND, static_cast<float>(price));
}

}  // namespace fern
