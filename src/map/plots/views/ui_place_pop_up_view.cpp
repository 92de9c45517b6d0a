/*
 * Sells a plot through a popup. On opening, the view hands its model to the presenter's SetModel,
 * which reads the theme from a table and calls the view back to pick a layout, fill both buy
 * buttons and decide whether buying is possible. A tap on either buy button goes back to the
 * presenter, which settles the payment at once or, for USD, starts a store purchase. The presenter
 * drops the model on hiding, so handlers that can run later check it for null. SetContent must run
 * before SetBuyable, because it chooses the button that SetBuyable shows or hides.
 */
#include "map/plots/views/ui_place_pop_up_view.h"

#include "ads_analytics/bi_event_helper.h"
#include "base/format.h"
#include "base/parse.h"
#include "config/levels/level_config.h"
#include "config/table_datas.h"
#include "core/game_server.h"
#include "map/map_logic.h"
#include "map/map_transfer.h"
#include "map/messages.h"
#include "map/plots/unlock_plot_system.h"
#include "map/plots/views/ui_plot_treasure_model.h"
#include "platform/input/input_module.h"
#include "platform/motion/tweens.h"
#include "platform/widgets/text.h"
#include "shop/messages.h"
#include "shop/pay_proxy.h"
#include "ui/core/ui_define.h"
#include "ui/core/ui_manager.h"
#include "ui/widgets/merge_slider.h"
#include "ui/widgets/ui_buy_button.h"

namespace fern {
namespace {

constexpr std::string_view kMainBuy = "Panel/UIBuyButton";
constexpr std::string_view kThemeBuy = "Panel/Content_345/Content/UIBuyButton345";
// How long the buy buttons stay off after a store purchase starts, if no message turns them on
// sooner.
constexpr float kReEnableSeconds = 15;

}  // namespace

// UIPlacePopUpPresenter: the presenter.

void UIPlacePopUpPresenter::AttachView(UIBaseView& view) {
  UIPresenter::AttachView(view);
  subscriptions.Add(MSG_UI_NOTIFY_BUY_BTN, {this, &UIPlacePopUpPresenter::OnNotifyBuyButton});
}

// RefreshLocalization runs this again, so it fills the popup afresh from the model. The theme is
// written into the model, where Search reads it later; an image number that does not parse gives
// theme 0.
void UIPlacePopUpPresenter::SetModel(const Ptr<UIPlacePopUpModel>& model) {
  m_model = model;
  m_model->placeTheme = static_cast<PLACETHEME>(
      TryParseInt(TableDatas::GetData("table_level_cloudgroup", m_model->tableID, "GroupImage")).value_or(0));
  UIPlacePopUpView& view = View();
  view.SetContent(m_model->placeTheme);
  view.SetBuyButtons(m_model->costType, m_model->costValue);
  view.SetProgress(m_model->currentPopulation, m_model->needTotlePopulation);
  view.SetFrontUnlockText(m_model->frontUnlockGroupID);
  const bool enough = m_model->currentPopulation >= m_model->needTotlePopulation;
  bool available = enough;
  // A group that must be unlocked first outranks the population: while it is locked, the plot
  // cannot be bought even at 50 of 50. Once it is unlocked, its notice goes away and the
  // population decides, so 30 of 50 still hides the button.
  if (m_model->frontUnlockGroupID >= 1) {
    available = UnlockPlotSystem::GetInstance().GetGroupHasUnlockOrNot(m_model->frontUnlockGroupID);
    if (available) {
      view.SetFrontUnlockText(0);
      available = enough;
    }
  }
  view.SetBuyable(available);
  BIEventHelper::SendInterfaceClickEvent(BI::Interface_Click::付费地块界面, Format("{0}", m_model->placeGroupID));
}

void UIPlacePopUpPresenter::OnPanelHide() { m_model = nullptr; }

void UIPlacePopUpPresenter::OnCloseBtnClick() const { UIManager::GetInstance().Close(UIDefine::UIPlacePopUpView); }

void UIPlacePopUpPresenter::OnBuyBtnClick() {
  if (!m_model) return;
  BIEventHelper::SendClickBtnEvent(BI::BIButtonType::PlaceCash);
  const auto cost = static_cast<int64_t>(m_model->costType);
  // This payment is settled within the call. Success announces the unlock before the popup closes;
  // failure closes it all the same.
  if (m_model->costType != PayType::USD) {
    const int groupId = m_model->placeGroupID;
    if (PayProxy::PayCoin(cost, m_model->costValue, m_model->appleshopID, m_model->CoinObtainPath)) {
      Notify(MSG_MAP_GROUP_UNLOCK, groupId);
    }
    OnCloseBtnClick();
    return;
  }
  // The store unlocks the plot when it confirms the purchase; meanwhile the buttons rest, but not for ever.
  BIEventHelper::SendSystemPurchaseBIEvent(m_model->appleshopID, BI::StepOfBuySomething::点击购买按钮);
  View().SetButtonsInteractable(false);
  PayProxy::PayCoin(cost, m_model->costValue, m_model->appleshopID, m_model->CoinObtainPath);
  // A timer from an earlier tap must not cut this wait short. If a message turned the buttons on
  // after 5 seconds and the player tapped again, the old timer would switch them on 10 seconds
  // into the new wait of 15.
  StopRoutine(reEnable);
  reEnable = StartRoutine(this, EnableButtonsLater());
}

Routine UIPlacePopUpPresenter::EnableButtonsLater() {
  co_await Seconds(kReEnableSeconds);
  // The panel may be gone by the time the wait is over.
  if (m_uiPanelView) View().SetButtonsInteractable(true);
}

// Drops messages that come while no plot is shown, or whose id is not the group id of the plot on
// show.
void UIPlacePopUpPresenter::OnNotifyBuyButton(int shopId, bool interactable) {
  if (!m_model || shopId != m_model->placeGroupID) return;
  View().SetButtonsInteractable(interactable);
}

// UIPlacePopUpView: the view.

void UIPlacePopUpView::OnCtor() { m_presenter = MakePresenter<UIPlacePopUpPresenter>(); }

void UIPlacePopUpView::OnLoaded() {
  for (const std::string_view buy : {kMainBuy, kThemeBuy}) {
    OnClick(buy, {m_presenter.Get(), &UIPlacePopUpPresenter::OnBuyBtnClick});
  }
  for (const char* close : {"Panel/btn_Close", "Panel/Content_345/Content/btn_Close"}) {
    OnClick(close, {m_presenter.Get(), &UIPlacePopUpPresenter::OnCloseBtnClick});
  }
  OnClick("Panel/Content_345/Content/btn_Search", {this, &UIPlacePopUpView::Search});
}

// The popup comes up under a finger that may still be tapping at what opened it: a tap on the plot's sign, or the
// rest of a burst through a dialogue. Its price has not been seen yet, so the buy buttons take none of that burst.
void UIPlacePopUpView::OnOpen(const Ptr<IUIModel>& args) {
  const auto model = args.As<UIPlacePopUpModel>();
  if (!model) return;
  m_presenter->SetModel(model);
  for (const std::string_view buy : {kMainBuy, kThemeBuy}) platform::InputModule::TakeNoTapsYet(Child(buy));
  if (model->costType == PayType::USD) {
    BIEventHelper::SendSystemPurchaseBIEvent(model->appleshopID, BI::StepOfBuySomething::打开系统界面);
  }
}

void UIPlacePopUpView::OnHide() {
  // The model is copied out first: OnPanelHide clears the presenter's pointer, and EndPopupProcess
  // still needs the model.
  const Ptr<UIPlacePopUpModel> model = m_presenter->Model();
  m_presenter->OnPanelHide();
  EndPopupProcess(model);
}

void UIPlacePopUpView::RefreshLocalization() {
  if (const Ptr<UIPlacePopUpModel> model = m_presenter->Model()) m_presenter->SetModel(model);
}

// Themes 0 to 2 each have their own panel and share the main buy and close buttons. Higher ones
// share Content_345, which has its own buttons, and differ in their texts and in the child of
// goods that shows: theme 4 shows child 1, since 4 - 3 = 1.
void UIPlacePopUpView::SetContent(PLACETHEME theme) {
  const int number = static_cast<int>(theme);
  currBuyBtn = kMainBuy;
  const bool newer = number > 2;
  for (int layout = 0; layout <= 2; ++layout) Show(Format("Panel/Content_{0}", layout), layout == number);
  Show("Panel/Content_345", newer);
  Show("Panel/btn_Close", !newer);
  Show(kMainBuy, !newer);
  if (!newer) return;
  const auto goods = Child("Panel/Content_345/Content/goods");
  for (int i = 0; i < goods->ChildCount(); ++i) goods->Children()[i]->SetActive(i == number - 3);
  currBuyBtn = kThemeBuy;
  SetLocalized("Panel/Content_345/Content/text_Desc", Format("新玩法地块{0}内容", number));
  SetLocalized("Panel/Content_345/Content/text_Title", Format("新玩法地块{0}名称", number));
}

void UIPlacePopUpView::SetBuyButtons(PayType costType, float costValue) const {
  for (const std::string_view buy : {kMainBuy, kThemeBuy}) Get<UIBuyButton>(buy)->SetButton(costType, costValue, -1);
}

void UIPlacePopUpView::SetProgress(int current, int need) const {
  const auto slider = Get<MergeSlider>("Panel/Progress/slider_Count");
  // The bar first drops almost to empty, and the second tween waits as long as this one takes, so
  // the bar fills from the start on each call.
  platform::TweenValue(*slider, 0.001f, 0.01f);
  Show("Panel/Progress", current < need);
  // With no need there is nothing to divide by, so the second tween is skipped.
  if (need == 0) {
    if (slider->ProgressText) slider->ProgressText->SetText("0/0");
    return;
  }
  slider->TotleValue = need;
  if (current == 0 && slider->ProgressText) slider->ProgressText->SetText(Format("{0}/{1}", 0, need));
  // Both counts become floats before the division: 30 of 50 gives 0.6, where integers would give
  // 0.
  platform::TweenValue(*slider, static_cast<float>(current) / static_cast<float>(need), 0.18f).SetDelay(0.01f);
}

void UIPlacePopUpView::SetFrontUnlockText(int frontGroupId) const {
  Show("Panel/FrontUnlock", frontGroupId >= 1);
  if (frontGroupId >= 1) SetLocalized("Panel/FrontUnlock/text", "弹框付费地块98解锁条件内容");
}

// Shows or hides just the button of the layout last chosen by SetContent, but sets the state of
// both.
void UIPlacePopUpView::SetBuyable(bool available) const {
  Show(currBuyBtn, available);
  SetButtonsInteractable(available);
}

void UIPlacePopUpView::SetButtonsInteractable(bool interactable) const {
  for (const std::string_view buy : {kMainBuy, kThemeBuy}) {
    SetInteractable(buy, interactable);
    Get<UIBuyButton>(buy)->SetButtonDisableShowing(interactable);
  }
}

// Lists every treasure placed on the plot once for each placement; the preview adds them up.
void UIPlacePopUpView::Search() const {
  const Ptr<UIPlacePopUpModel> model = m_presenter->Model();
  const Ptr<MapTransfer>& map = GameServer::GetInstance().mapProxy;
  if (!model || !map) return;
  const auto treasures = Make<UIPlotTreasureModel>();
  for (const int articleId : map->Logic().levelConfig->GetGroupSpriteConfig(model->placeGroupID)) {
    treasures->_articleList.push_back({articleId, 1});
  }
  // The same key as the title that SetContent sets, so the preview carries the plot's name.
  treasures->islandNameKey = Format("新玩法地块{0}名称", static_cast<int>(model->placeTheme));
  UIManager::GetInstance().Open(UIDefine::UIPopUpPlotTreasurePreviewView, treasures);
}

}  // namespace fern
