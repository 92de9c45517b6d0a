/*
 * Shows the monthly card in a window for buying and collecting, a popup after collecting, and a
 * button that leads to the window. The window's presenter turns the card's status, the clock and
 * the number of collectable days into one state, and the view is redrawn from that state.
 * Collecting first books the day with the card function, then adds the goods, closes the window
 * and asks for the popup by message. The button follows the same card status and refreshes on
 * shop, feature and window messages. Prices, days and goods come from the shared shop table, while
 * progress comes from the player's card function.
 */
#include "shop/views/ui_monthly_card_view.h"

#include "ads_analytics/bi_event_helper.h"
#include "ads_analytics/bi_types.h"
#include "ads_analytics/obtain_path.h"
#include "base/format.h"
#include "config/localization.h"
#include "core/bus/game_notifycation.h"
#include "core/features/system_management.h"
#include "core/game_server.h"
#include "core/messages.h"
#include "core/time/realtime.h"
#include "persistence/player.h"
#include "persistence/player/coin_helper.h"
#include "platform/scene/node.h"
#include "platform/widgets/image.h"
#include "shop/messages.h"
#include "shop/pay_proxy.h"
#include "shop/pay_type.h"
#include "shop/shop_control_new.h"
#include "shop/shop_monthly_card_model.h"
#include "shop/ui_shop_table_data_center.h"
#include "shop/views/ui_monthly_card_button_control.h"
#include "shop/views/ui_monthly_card_pop_up_model.h"
#include "ui/core/ui_define.h"
#include "ui/core/ui_manager.h"
#include "ui/messages.h"
#include "ui/widgets/quality_system.h"
#include "ui/widgets/ui_buy_button.h"
#include "ui/widgets/ui_image_size_helper.h"

namespace fern {
namespace {

using CardState = UIMonthlyCardPresenter::MonthlyCardState;
// Handed to CoinHelper as the source of the goods that a collected day adds.
constexpr auto kCollectPath = static_cast<BI::ObtainPath>(14);

// Null without a player or its shop control. Callers take that as no card to show or collect.
ShopControl_MonthlyCardFunction* Cards() {
  const Ptr<Player>& player = GameServer::GetInstance().player;
  return player && player->shopControl_new ? player->shopControl_new->MonthlyCardFunction.Get() : nullptr;
}

const UIMonthlyCardTableData* Row(int goodsID) {
  return UIShopTableDataCenter::GetInstance().MonthlyCardData.Card(goodsID);
}

// A small counter: the goods' token and an amount.
void ShowCounter(const UIElement& part, int64_t type, int amount) {
  part.Get<platform::Image>("img_Icon")->SetSprite(QualitySystem::GetInstance().GetTolkenIcon(static_cast<int>(type)));
  part.SetText("text_Count", amount);
}

// The two goods cards, in the card's order: the big picture, the token and a day's amount.
void ShowGoods(const UIElement& panel, const UIMonthlyCardTableData& row, Vec2 picture) {
  int index = 0;
  for (const auto& [type, goods] : row.GoodsDic) {
    if (++index > 2) break;
    const UIElement card = panel.Part(Format("Goods/Goods_{0}", index));
    UIImageSizeHelper::SetImageSize(goods.ArticleUIShowID, card.Get<platform::Image>("Picture/img_Icon"),
                                    Vec3(0, 14, 0), picture, card.Child("Picture/trans_GraphicRoot"));
    ShowCounter(card.Part("Amount"), type, goods.GoodsCount);
  }
}

}  // namespace

// The window.

void UIMonthlyCardView::OnCtor() { m_presenter = MakePresenter<UIMonthlyCardPresenter>(); }

// The presenter was made in OnCtor, so the click handlers can be bound to it here.
void UIMonthlyCardView::OnLoaded() {
  OnClick("Panel/img_Bg/btn_Buy", {m_presenter.Get(), &UIMonthlyCardPresenter::OnClickBuyBtn});
  OnClick("Panel/img_Bg/btn_Collect", {m_presenter.Get(), &UIMonthlyCardPresenter::OnClickCollectBtn});
}

void UIMonthlyCardView::RefreshLocalization() {
  SetLocalized("Panel/img_Bg/img_TitleBg/text_Title", "月卡文字key01");
  SetLocalized("Panel/img_Bg/btn_Collect", "月卡文字key08");
  SetLocalized("Panel/img_Bg/Side/text_Desc_4", "月卡文字key12");
}

// A model of another type ends the opening before anything is drawn. The state is drawn first,
// through SetModel, and the goods pictures, which do not depend on it, follow.
void UIMonthlyCardView::OnOpen(const Ptr<IUIModel>& args) {
  const Ptr<UIMonthlyCardModel> model = args.As<UIMonthlyCardModel>();
  if (!model) return;
  m_presenter->SetModel(model);
  if (const UIMonthlyCardTableData* row = Row(model->monthlyCardID)) {
    ShowGoods(Part("Panel/img_Bg"), *row, {250, 250});
    BIEventHelper::SendSystemPurchaseBIEvent(row->GoodsPayID, BI::StepOfBuySomething::系统入口展示);
  }
}

void UIMonthlyCardPresenter::SetModel(const Ptr<UIMonthlyCardModel>& model) {
  m_model = model;
  CheckStateAndRefresh();
}

// Without a model or a card function the last state and drawing stay as they are.
void UIMonthlyCardPresenter::CheckStateAndRefresh() {
  ShopControl_MonthlyCardFunction* cards = Cards();
  if (!m_model || !cards) return;
  const int id = m_model->monthlyCardID;
  const int status = cards->GetMonthlyCardStatus(id);
  if (status == ShopMonthlyCardModel::ALREADY_BUY) {
    const Ptr<Realtime>& realtime = GameServer::GetInstance().realtime;
    // Without a valid clock there is no telling whether today's goods were taken, so a state of
    // its own shows neither the buy nor the collect button.
    if (!realtime || !realtime->Valid()) {
      state = CardState::AlreadyBuy_RealTimeNotValid;
    } else {
      // One or more collectable days offers the collect button, and zero shows today as done.
      state = cards->GetMonthlyCardCurrentCanCollectionTimes(id) >= 1 ? CardState::AlreadyBuy_TodayNotCollect
                                                                      : CardState::AlreadyBuy_TodayAlreadyCollect;
    }
  } else {
    // Other statuses are cast straight to the state, so the numbers of both enums must agree. A
    // value that the drawing does not know falls to its default case.
    state = static_cast<CardState>(status);
  }
  SwitchViewShowing();
}

// Redraws the parts that depend on the state. They are all hidden first, so that each case has to
// show only its own and nothing remains from the state before.
void UIMonthlyCardPresenter::SwitchViewShowing() {
  UIMonthlyCardView& view = View();
  const UIElement panel = view.Part("Panel/img_Bg");
  for (const char* part : {"Side/text_Desc_1", "Side/text_Desc_2", "Side/text_Desc_4", "btn_Buy", "btn_Collect"})
    panel.Hide(part);
  const UIMonthlyCardTableData* row = m_model ? Row(m_model->monthlyCardID) : nullptr;
  ShopControl_MonthlyCardFunction* cards = Cards();
  if (!row || !cards) return;
  // Fills the two counters with whatever amount the caller computes per goods type: the card's
  // total before buying, and what was collected so far afterwards.
  const auto counters = [&](const auto& amount) {
    int index = 0;
    for (const auto& [type, goods] : row->GoodsDic) {
      if (++index > 2) break;
      ShowCounter(panel.Part(Format("Side/Counters/Desc_3_{0}", index)), type, amount(type, goods));
    }
  };
  switch (state) {
    case CardState::NotBuy:
      panel.Show("Side/text_Desc_1");
      panel.SetText("Side/text_Desc_1", Format("{0}<br><size=60><color=#d94423>{1}</color></size>",
                                               Localize("月卡文字key02"), Localize("月卡文字key11", row->TotalDays)));
      panel.SetLocalized("text_Desc_0", "月卡文字key03");
      panel.SetLocalized("Side/text_Desc_3_0", "月卡文字key04");
      // What the whole card will bring. For example, 30 days at 100 a day show 3000.
      counters([&](int64_t, const MonthlyCardGoodsItem& goods) { return row->TotalDays * goods.GoodsCount; });
      panel.Show("btn_Buy");
      panel.Get<UIBuyButton>("btn_Buy")->SetButton(PayType::USD, row->Price);
      // Returns, because the lines after the switch describe the progress of a bought card and
      // would overwrite these texts.
      return;
    case CardState::AlreadyBuy_TodayNotCollect:
      panel.Show("Side/text_Desc_2");
      panel.SetLocalized("Side/text_Desc_2", "月卡文字key05");
      panel.Show("btn_Collect");
      break;
    case CardState::AlreadyBuy_TodayAlreadyCollect:
      panel.Show("Side/text_Desc_2");
      panel.SetLocalized("Side/text_Desc_2", "月卡文字key09");
      panel.Show("Side/text_Desc_4");
      break;
    case CardState::AlreadyBuy_RealTimeNotValid:
      panel.Show("Side/text_Desc_2");
      panel.SetLocalized("Side/text_Desc_2", "月卡文字key13");
      break;
    default: return;
  }
  const int left = cards->GetMonthlyCardRemainingCollectionDays(m_model->monthlyCardID);
  // A negative number of days is shown as a question mark rather than as a number.
  panel.SetLocalized("text_Desc_0", "月卡文字key06", left < 0 ? std::string("?") : std::to_string(left));
  panel.SetLocalized("Side/text_Desc_3_0", "月卡文字key07");
  const ShopMonthlyCardModel* card = cards->GetMonthlyCardData_ByID(m_model->monthlyCardID);
  if (card && !card->collectGoodsCountDic.Empty()) {
    // A goods type without an entry among the collected ones counts as 0.
    counters([&](int64_t type, const MonthlyCardGoodsItem&) { return card->collectGoodsCountDic.GetOr(type, 0); });
  }
}

// Hands the store product to the payment code and closes the window right after the call. Nothing
// here marks the card as bought or adds goods, so the new status has to come from the card
// function at a later refresh.
void UIMonthlyCardPresenter::OnClickBuyBtn() {
  const UIMonthlyCardTableData* row = m_model ? Row(m_model->monthlyCardID) : nullptr;
  if (!row) return;
  BIEventHelper::SendSystemPurchaseBIEvent(row->GoodsPayID, BI::StepOfBuySomething::点击购买按钮);
  PayProxy::PayCoin(static_cast<int64_t>(PayType::USD), -1, row->GoodsPayID, BI::ObtainPath::空, false);
  BIEventHelper::SendClickBtnEvent(BI::BIButtonType::ShopCash);
  CloseView();
}

void UIMonthlyCardPresenter::OnClickCollectBtn() {
  const UIMonthlyCardTableData* row = m_model ? Row(m_model->monthlyCardID) : nullptr;
  ShopControl_MonthlyCardFunction* cards = Cards();
  // The button shows only on a day still to take; a second tap before it hides takes nothing.
  if (!row || !cards || state != CardState::AlreadyBuy_TodayNotCollect) return;
  // Set before the goods are added, so that a further tap stops at the state check above.
  state = CardState::AlreadyBuy_TodayAlreadyCollect;
  // The day is booked before the goods are given. When the card function refuses, no goods are
  // added, no popup is asked for and the window stays open.
  if (!cards->CollectMonthlyCardOnceTime(m_model->monthlyCardID)) return;
  // Goes through the whole row, including kinds of goods beyond the two that the window has room
  // to draw.
  for (const auto& [type, goods] : row->GoodsDic)
    CoinHelper::OperationNumber(type, goods.GoodsCount, MonitorOperation::Plus, kCollectPath);
  CloseView();
  // Sent after the day was booked, because the popup reads the remaining days itself when it
  // opens.
  Notify(MSG_UI_OPEN_POPUPPANEL, Ptr<UIPopUpBaseModel>(Make<UIMonthlyCardPopUpModel>()));
  BIEventHelper::SendContinuePackCollectAction(row->GoodsPayID);
}

// The popup.

void UIMonthlyCardPopUpView::OnLoaded() {
  OnClick("Panel/img_Bg/btn_Ok", {this, [] { UIManager::GetInstance().Close(UIDefine::UIMonthlyCardPopUpView); }});
}

void UIMonthlyCardPopUpView::RefreshLocalization() {
  SetLocalized("Panel/img_Bg/img_TitleBg/text_Title", "月卡领取标题文字");
  SetLocalized("Panel/img_Bg/text_Desc_0", "月卡领取弹窗内容101");
  SetLocalized("Panel/img_Bg/text_Desc_1", "月卡文字key12");
  SetLocalized("Panel/img_Bg/btn_Ok", "按钮好的");
}

// The request carries no card id, so the popup takes the one card of the shop table. Without its
// row or the card function, the remaining days and goods are not filled in.
void UIMonthlyCardPopUpView::OnOpen(const Ptr<IUIModel>&) {
  const UIMonthlyCardData& data = UIShopTableDataCenter::GetInstance().MonthlyCardData;
  const UIMonthlyCardTableData* row = data.Card(data.MonthlyCardID);
  ShopControl_MonthlyCardFunction* cards = Cards();
  if (!row || !cards) return;
  const bool running = cards->GetMonthlyCardStatus(row->GoodsID) == ShopMonthlyCardModel::ALREADY_BUY;
  // A card that is no longer in the bought status shows 0 days left, and a negative count is
  // raised to 0 too. With 12 of 30 days left the text reads 12/30.
  const int left = running ? std::max(0, cards->GetMonthlyCardRemainingCollectionDays(row->GoodsID)) : 0;
  SetLocalized("Panel/img_Bg/text_Desc_Remaind", "月卡领取弹窗内容102",
               Format("<color=#CE5C3B>{0}/{1}</color>", left, row->TotalDays));
  ShowGoods(Part("Panel/img_Bg"), *row, {160, 160});
}

// The button.

void UIMonthlyCardButtonControl::Init(const Ref<Node>& node, std::string owningView) {
  root = node;
  m_btn = node;
  // Any other owner gets -1, and RefreshRedPoint then keeps the button hidden, since it asks for
  // an id above 0.
  systemId = owningView == UIDefine::UIHeroicPlayerLevelView ? SystemID_heroinstance : -1;
  // Without a node nothing is subscribed, and the refresh and panel calls return early.
  if (!m_btn) return;
  OnClick("", {this, &UIMonthlyCardButtonControl::OnClickOpen});
  subscriptions.Add(MSG_UI_SHOP_MONTHLYCARD_REFRESH, {this, &UIMonthlyCardButtonControl::RefreshRedPoint});
  // Today's goods may have been taken in the window, so the red point is worked out again once it
  // hides.
  subscriptions.Add(MSG_UI_VIEW_HIDE, {this, [this](std::string name) {
                                         if (name == UIDefine::UIMonthlyCardView && !HiddenByStatus())
                                           RefreshRedPoint();
                                       }});
  subscriptions.Add(MSG_SYSTEM_OPEN, {this, [this](int id, int64_t) {
                                        if (id != systemId || HiddenByStatus()) return;
                                        m_btn->SetActive(true);
                                        RefreshRedPoint();
                                      }});
  // A closing feature hides the button whatever the card's status is.
  subscriptions.Add(MSG_SYSTEM_CLOSE, {this, [this](int id) {
                                         if (id == systemId) m_btn->SetActive(false);
                                       }});
  // Starts hidden until the panel opens or a message finds the card running and the feature open.
  m_btn->SetActive(false);
}

// A missing card function counts as hidden. Otherwise only the status of a card not bought hides
// the button.
bool UIMonthlyCardButtonControl::HiddenByStatus() const {
  ShopControl_MonthlyCardFunction* cards = Cards();
  const UIMonthlyCardData& data = UIShopTableDataCenter::GetInstance().MonthlyCardData;
  return !cards || cards->GetMonthlyCardStatus(data.MonthlyCardID) == ShopMonthlyCardModel::NOT_BUY;
}

// The visible rule holds at every refresh, so that a card just bought shows its button at once.
void UIMonthlyCardButtonControl::RefreshRedPoint() {
  if (!m_btn) return;
  // This also covers a missing card function, which is why Cards() can be used below without
  // another test.
  if (HiddenByStatus()) return m_btn->SetActive(false);
  const Ptr<SystemManagement>& systems = GameServer::GetInstance().systemManagement;
  // The card's status alone is not enough: the owning view's feature must be open as well.
  m_btn->SetActive(systemId > 0 && systems && systems->IsSystemOpen(systemId));
  const UIMonthlyCardData& data = UIShopTableDataCenter::GetInstance().MonthlyCardData;
  Show("RedPoint", Cards()->GetMonthlyCardCurrentCanCollectionTimes(data.MonthlyCardID) > 0);
}

void UIMonthlyCardButtonControl::OnPanelOpen() {
  if (!m_btn) return;
  RefreshRedPoint();
}

void UIMonthlyCardButtonControl::OnPanelHide() {
  if (m_btn) m_btn->SetActive(false);
}

// The event needs the product id and is left out when the table has no row, but the window is
// opened in either case.
void UIMonthlyCardButtonControl::OnClickOpen() {
  const UIMonthlyCardData& data = UIShopTableDataCenter::GetInstance().MonthlyCardData;
  if (const UIMonthlyCardTableData* row = data.Card(data.MonthlyCardID))
    BIEventHelper::SendSystemPurchaseBIEvent(row->GoodsPayID, BI::StepOfBuySomething::打开系统界面);
  UIManager::GetInstance().Open(UIDefine::UIMonthlyCardView, Make<UIMonthlyCardModel>(data.MonthlyCardID));
}

}  // namespace fern
