/*
 * Turns a request into what the text popup shows, and runs the action behind the tapped button.
 * SetModel keeps the request, completes its texts and pushes title, text, price and buttons to the
 * view; the click handlers later read their actions from that same request. Hiding the panel
 * forgets it, so a click that arrives afterwards finds nothing to answer.
 */
#include "ui/popups/ui_pure_text_pop_up_presenter.h"

#include <algorithm>

#include "ads_analytics/bi_event_helper.h"
#include "config/localization.h"
#include "shop/pay_proxy.h"
#include "shop/pay_type.h"
#include "ui/messages.h"
#include "ui/popups/ui_pure_text_pop_up_view.h"
#include "ui/widgets/quality_system.h"

namespace fern {
namespace {

using enum UIPureTextPopUpModel::SubType;

// The texts may name the goods with {0}.
struct DefaultTexts {
  UIPureTextPopUpModel::SubType subType;
  std::string_view titleKey;
  std::string_view textKey;
};

// Subtypes without a row, such as SHOW_TIP and PAY_RESULT, show the caller's texts as they are,
// even when empty.
constexpr DefaultTexts kDefaultTexts[] = {
    {AWAKE_PEOPLE, "弹框秒休息界面标题", "弹框秒休息界面内容"},
    {FAST_BUILD, "弹框建造界面标题", "弹框建造界面内容"},
    {CONFIRM_BUY, "弹框购买确认界面标题", "弹框购买确认界面内容"},
    {RESET_LEVEL, "弹框重置关卡界面标题", "弹框重置关卡界面内容"},
    {CONFIRM_DESTROY, "弹框销毁确认界面标题", "弹框销毁确认界面内容"},
    {LACK_OF_DUST, "弹框粉尘不足界面标题", "弹框粉尘不足界面内容"},
    {OPEN_PUSH_FUNCTION, "索要推送权限标题", "索要推送权限内容"},
    {UNBIND_ACCOUNT, "云存储标题文字101", "云存储弹窗描述文字102"},
    {CONFIRM_SELL, "出售确认标题", "出售确认内容"},
};

std::string GoodsName(const UIPureTextPopUpModel& model) {
  // A CONFIRM_BUY with targetID -1 uses the given name unchanged; with targetID 12 the name is
  // looked up for 12 and localised.
  if (model.subType == CONFIRM_BUY && model.targetID == -1) return model.goodsName;
  return Localize(QualitySystem::GetInstance().GetSpriteNameKey(model.targetID));
}

}  // namespace

void UIPureTextPopUpPresenter::AttachView(UIBaseView& view) {
  UIPresenter::AttachView(view);
  subscriptions.Add(MSG_HUD_NOTIFYPOPUP_CLOSE, {this, &UIPureTextPopUpPresenter::HUDNotifyClosePopUp});
}

void UIPureTextPopUpPresenter::SetModel(const Ptr<UIPureTextPopUpModel>& model) {
  // A request that is replaced on the screen will never be hidden, so its turn ends here.
  if (m_model != model) OnPanelHide();
  m_model = model;
  // Has to come before SetTitle and SetDesc, because it writes the default texts into the model
  // they read.
  FillInTexts();
  if (model->subType == RESET_LEVEL) View().SetCancleBtnBGColor(false);
  if (model->subType == CONFIRM_DESTROY || model->subType == CONFIRM_SELL) View().SetCancleBtnBGColor(true);
  if (model->subType == LACK_OF_DUST) BIEventHelper::SendDiamondWindow();
  View().SetTitle(model->title);
  View().SetDesc(model->desc);
  if (model->btnDic.Contains(PopUpButtonType::BUY)) {
    View().SetBuyButton(static_cast<PayType>(model->payType), static_cast<int>(model->payValue), model->payValue);
  }
  View().ShowButton(model->btnDic);
}

void UIPureTextPopUpPresenter::FillInTexts() const {
  const auto* texts = std::ranges::find(kDefaultTexts, m_model->subType, &DefaultTexts::subType);
  if (texts == std::end(kDefaultTexts)) return;
  // Title and text are judged separately, so a caller may give its own title and still get the
  // default text.
  if (m_model->title.empty()) m_model->title = Localize(texts->titleKey);
  if (m_model->desc.empty()) m_model->desc = Localize(texts->textKey, GoodsName(*m_model));
}

void UIPureTextPopUpPresenter::RefreshLocalization() {
  // There is no request before the first SetModel or after a hide.
  if (m_model) SetModel(m_model);
}

void UIPureTextPopUpPresenter::OnPanelHide() {
  // The request is forgotten before the message goes out, so a listener that sets a new one does
  // not lose it here, and a second hide announces nothing.
  const auto model = std::exchange(m_model, nullptr);
  if (model && model->subType == OPEN_PUSH_FUNCTION && model->inProcess) Notify(MSG_POPUP_PROCESSING_END);
}

void UIPureTextPopUpPresenter::OnAnswerBtnClick(PopUpButtonType type) {
  const auto model = m_model;
  if (!model || !View().IsOpen()) return;
  // Closing may hide the view at once and forget the model, and the answer may bind a new one.
  const Action<bool> action = model->btnDic.GetOr(type);
  OnCloseBtnClick(false);
  action(true);
}

void UIPureTextPopUpPresenter::OnBuyBtnClick() {
  // The local pointer is needed because closing may empty m_model, while the price is still read
  // from the request after the close.
  const auto model = m_model;
  if (!model || !View().IsOpen()) return;
  const Action<bool> action = model->btnDic.GetOr(PopUpButtonType::BUY);
  OnCloseBtnClick(false);
  action(PayProxy::PayCoin(model->payType, model->payValue, "", model->CoinObtainPath));
}

void UIPureTextPopUpPresenter::OnCloseBtnClick(bool _needCallback) {
  // Fetched before the close, which may clear m_model.
  const Action<bool> action = m_model ? m_model->btnDic.GetOr(PopUpButtonType::CLOSE) : nullptr;
  if (View().IsOpen()) CloseView();
  if (_needCallback) action(true);
}

void UIPureTextPopUpPresenter::HUDNotifyClosePopUp(int subType) {
  // The message names one subtype by number; a popup of another subtype stays open.
  if (m_model && ToNumber(m_model->subType) == subType && View().IsOpen()) OnCloseBtnClick(false);
}

}  // namespace fern
