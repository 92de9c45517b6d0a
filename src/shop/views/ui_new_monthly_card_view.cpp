/*
 * Fills the new monthly card window, sells its two cards, hands out the daily reward and drives
 * the button that opens the window. The presenter calls Show on the left and right items; from
 * then on each item listens for the bought and refresh messages and redraws when the id is its
 * own. Card state is not copied here but read from the player's MonthCardControl each time. Taking
 * a reward opens the confirmation with the card id, then grants and saves. Listeners are dropped
 * when the window or the button's panel hides and added again on the next opening.
 */
#include "shop/views/ui_new_monthly_card_view.h"

#include "ads_analytics/bi_event_helper.h"
#include "ads_analytics/bi_types.h"
#include "ads_analytics/obtain_path.h"
#include "base/format.h"
#include "config/localization.h"
#include "core/bus/game_notifycation.h"
#include "core/game_server.h"
#include "core/messages.h"
#include "persistence/player.h"
#include "persistence/player/coin_helper.h"
#include "platform/draw/camera.h"
#include "platform/scene/node.h"
#include "platform/widgets/image.h"
#include "platform/widgets/rect_layout.h"
#include "progression/messages.h"
#include "shop/grant_save.h"
#include "shop/messages.h"
#include "shop/month_card_control.h"
#include "shop/shop_monthly_card_model.h"
#include "shop/views/ui_new_month_card_button_control.h"
#include "ui/core/ui_define.h"
#include "ui/core/ui_manager.h"
#include "ui/core/ui_model.h"
#include "ui/widgets/quality_system.h"
#include "ui/widgets/ui_image_size_helper.h"

namespace fern {
namespace {

// The box handed to SetImageSize for the reward picture in Refresh.
const Vec2 kPictureBox{170, 170};

// Gives a borrowed pointer, null while there is no player or the player has no control. The
// callers fetch it afresh and test it instead of storing it, so none is held across a change of
// player.
MonthCardControl* Cards() {
  const Ptr<Player>& player = GameServer::GetInstance().player;
  return player && player->monthCardControl ? player->monthCardControl.Get() : nullptr;
}

// A reward as the cards show it: the currency's icon and the amount.
void ShowReward(const UIElement& part, int currency, int amount, std::string_view format = "{0}") {
  part.Get<platform::Image>("img_Icon")->SetSprite(QualitySystem::GetInstance().GetTolkenIcon(currency));
  part.SetText("text_Count", Format(format, amount));
}

// Uses the centre of the node's rectangle where it has one, otherwise its position, because a
// rectangle's position need not be its middle. The result is in the UI camera's screen space,
// which FlyReward passes on as the start of the flight.
Vec3 ScreenPointOf(const Ref<platform::Node>& node) {
  const platform::RectLayout* rect = platform::RectLayout::Of(*node);
  const Vec2 world = rect ? rect->WorldBounds().Center() : Vec2(node->Position());
  return UIManager::GetInstance().UICamera()->WorldToScreenPoint(Vec3(world, 0));
}

}  // namespace

// A card.

NewMonthlyCardItem::NewMonthlyCardItem(const Ref<platform::Node>& node) : UIElement(node) {
  OnClick("btn_Buy", {this, &NewMonthlyCardItem::OnBuy});
  OnClick("btn_Receive", {this, &NewMonthlyCardItem::OnReceive});
}

// Can be called again on the same item: the old listeners are cleared first, so reopening the
// window does not make one message run a handler twice. cardId is set before anything else because
// the handlers compare against it and Refresh looks the card up by it.
void NewMonthlyCardItem::Show(int id) {
  cardId = id;
  subscriptions.Clear();
  subscriptions.Add(MSG_UI_SYSTEMSHOP_NEWMONTHCARD_BUYSUCCESS, {this, &NewMonthlyCardItem::OnBought});
  subscriptions.Add(MSG_UI_SYSTEMSHOP_NEWMONTHCARD_REFRESH, {this, &NewMonthlyCardItem::OnRefresh});
  MonthCardControl* cards = Cards();
  if (const MonthCardItemTableData* row = cards ? cards->GetMonthCardTableData(cardId) : nullptr) {
    BIEventHelper::SendSystemPurchaseBIEvent(row->AppleId, BI::StepOfBuySomething::打开系统界面);
  }
  Refresh();
}

void NewMonthlyCardItem::Release() { subscriptions.Clear(); }

// Redraws the whole card from the table row and the player's card data, and hides it when either
// is missing. A row or card found also proves that cards is not null, which the later
// TodayIsReceived call relies on.
void NewMonthlyCardItem::Refresh() {
  MonthCardControl* cards = Cards();
  const MonthCardItemTableData* row = cards ? cards->GetMonthCardTableData(cardId) : nullptr;
  const ShopMonthlyCardModel* card = cards ? cards->GetMonthCardData(cardId) : nullptr;
  if (!row || !card) return Root()->SetActive(false);
  Root()->SetActive(true);
  const bool running = card->monthlyCardStatus == ShopMonthlyCardModel::ALREADY_BUY;
  const bool trusted = MonthCardControl::TrustedNow().has_value();

  SetLocalized("text_Name", row->MonthlyCardNameKey);
  SetLocalized("Discount/text_Title", "月卡文字key16");
  SetText("Discount/text_Desc", Format("{0}%", row->Discount));
  // The value -1 in either column means there is no first reward. A running card hides it too,
  // since it comes only with the purchase.
  const bool firstReward = row->FirstRewardId != -1 && row->FirstRewardNum != -1 && !running;
  UIElement::Show("FirstReward", firstReward);
  if (firstReward) {
    SetLocalized("FirstReward/text_Title", "月卡文字key19");
    ShowReward(Part("FirstReward/Reward"), row->FirstRewardId, row->FirstRewardNum);
  }
  // Before purchase this is the sum over the whole card, afterwards one day's amount: with 50 a
  // day for 30 days it reads 1500, then 50 once the card runs.
  ShowReward(Part("Total"), row->EveryRewardId, row->EveryRewardNum * (running ? 1 : row->CollectionDays));
  if (running) {
    SetLocalized("text_Desc1", "月卡文字key21", card->currentCanCollectionTimes, row->CollectionDays);
    SetLocalized("text_Desc2", "月卡文字key22");
  } else {
    // The amount alone read as nothing: the text also names the currency that comes each day.
    const std::string currency = Localize(OrEmpty(QualitySystem::GetInstance().GetTokenNameKey(row->EveryRewardId)));
    SetLocalized("text_Desc1", "月卡文字key17", row->EveryRewardId, row->EveryRewardNum, currency);
    SetLocalized("text_Desc2", "月卡文字key18", row->CollectionDays);
  }
  UIImageSizeHelper::SetImageSize(row->RewardIcon, Get<platform::Image>("Picture/img_Icon"), Vec3(0), kPictureBox,
                                  Child("Picture/trans_GraphicRoot"));

  // Exactly one of the buy button, the receive button and the hint shows. If TrustedNow gives no
  // time, both buttons are off and the hint uses key13. With a time, a card that is not running
  // can be bought, a running one can be received until today is taken, and after that the hint
  // uses key23.
  const bool buys = trusted && !running;
  const bool receives = trusted && running && !cards->TodayIsReceived(cardId);
  UIElement::Show("btn_Buy", buys);
  SetText("btn_Buy", Format("${0}", row->Price));
  UIElement::Show("btn_Receive", receives);
  SetLocalized("btn_Receive/Text", "按钮领取");
  ShowReward(Part("btn_Receive/Reward"), row->EveryRewardId, row->EveryRewardNum);
  UIElement::Show("text_Hint", !buys && !receives);
  SetLocalized("text_Hint", trusted ? "月卡文字key23" : "月卡文字key13");
}

// Only starts the purchase. The card changes later, when the bought or refresh message arrives
// with its id.
void NewMonthlyCardItem::OnBuy() {
  MonthCardControl* cards = Cards();
  const MonthCardItemTableData* row = cards ? cards->GetMonthCardTableData(cardId) : nullptr;
  if (!row) return;
  BIEventHelper::SendSystemPurchaseBIEvent(row->AppleId, BI::StepOfBuySomething::点击购买按钮);
  cards->BuyMonthlyCard(cardId);
}

// The one-time reward was paid with the purchase's grant; the card only shows it arriving.
void NewMonthlyCardItem::OnBought(int id) {
  if (id != cardId) return;
  const MonthCardItemTableData* row = Cards() ? Cards()->GetMonthCardTableData(cardId) : nullptr;
  // The flight has to start before Refresh: once the card is running, Refresh hides FirstReward,
  // and the flight takes its starting point from that part. If the part is not visible on screen,
  // the flight is skipped.
  if (row && row->FirstRewardId != -1 && row->FirstRewardNum != -1 && Child("FirstReward")->ActiveInHierarchy()) {
    FlyReward(row->FirstRewardId, row->FirstRewardNum, "FirstReward/Reward");
  }
  Refresh();
}

// Both cards hear each message, so the id decides which of them redraws.
void NewMonthlyCardItem::OnRefresh(int id) {
  if (id == cardId) Refresh();
}

void NewMonthlyCardItem::OnReceive() {
  MonthCardControl* cards = Cards();
  const MonthCardItemTableData* row = cards ? cards->GetMonthCardTableData(cardId) : nullptr;
  const ShopMonthlyCardModel* card = cards ? cards->GetMonthCardData(cardId) : nullptr;
  // The button shows only on a running card's day not yet taken; a second tap before it hides takes nothing.
  if (!row || !card || card->monthlyCardStatus != ShopMonthlyCardModel::ALREADY_BUY || cards->TodayIsReceived(cardId))
    return;
  // ReceiveMonthlyCard comes before the window, the flight and the currency, so a refusal leaves
  // without any of them. It also means the confirmation, opened next, reads the day count as it
  // stands after the collection.
  if (!cards->ReceiveMonthlyCard(cardId)) return;
  UIManager::GetInstance().Open(UIDefine::UINewMonthlyCardReceivedView, Make<UILevelModel>(cardId));
  FlyReward(row->EveryRewardId, row->EveryRewardNum, "Picture");
  // This is the actual grant; FlyReward above only plays the animation. Its amount must match the
  // one flown and the one the confirmation shows, and all three read EveryRewardNum from the same
  // row.
  CoinHelper::OperationNumber(row->EveryRewardId, row->EveryRewardNum, MonitorOperation::Plus, BI::ObtainPath::空);
  // The day's reward and the mark that it was taken reach the disk together, at once: left to the next save point, a
  // kill would undo both. Should the write fail, the next save point still writes them together.
  SaveGrantNow();
}

void NewMonthlyCardItem::FlyReward(int currency, int amount, std::string_view from) const {
  Notify(MSG_COIN_MODIFY_VALUE_ANIMATION, int64_t{currency}, amount, ScreenPointOf(Child(from)), Action<float>());
}

// The window.

void UINewMonthlyCardView::OnCtor() { m_presenter = MakePresenter<UINewMonthlyCardPresenter>(); }

// The items are made once per load and outlive a hide, which only releases their listeners. The
// presenter uses left and right without a test, so they must exist before OnOpen runs.
void UINewMonthlyCardView::OnLoaded() {
  left = Make<NewMonthlyCardItem>(Child("Panel/img_Bg/Cards/Left"));
  right = Make<NewMonthlyCardItem>(Child("Panel/img_Bg/Cards/Right"));
}

void UINewMonthlyCardView::RefreshLocalization() { SetLocalized("Panel/img_Bg/text_Hint", "月卡文字key20"); }

void UINewMonthlyCardView::OnOpen(const Ptr<IUIModel>&) { m_presenter->OnPanelOpen(); }

void UINewMonthlyCardView::OnHide() {
  if (left) left->Release();
  if (right) right->Release();
}

// With fewer than two cards in the table nothing is filled in.
void UINewMonthlyCardPresenter::OnPanelOpen() {
  MonthCardControl* cards = Cards();
  if (!cards) return;
  // CheckMonthCards runs before the cards are read, so both items draw the state it leaves.
  cards->CheckMonthCards();
  std::vector<int> ids;
  for (const auto& [id, row] : cards->GetAllTableData()) ids.push_back(id);
  UINewMonthlyCardView& view = View();
  view.Show("Panel/img_Bg/Cards", ids.size() >= 2);
  if (ids.size() < 2) return;
  // The cards follow the table's own iteration order: the first two ids go left and right, and
  // further rows are not shown.
  view.left->Show(ids[0]);
  view.right->Show(ids[1]);
}

// The confirmation.

void UINewMonthlyCardReceivedView::OnLoaded() {
  OnClick("Panel/img_Bg/btn_OK",
          {this, [] { UIManager::GetInstance().Close(UIDefine::UINewMonthlyCardReceivedView); }});
}

void UINewMonthlyCardReceivedView::RefreshLocalization() {
  SetLocalized("Panel/img_Bg/text_Desc", "月卡文字key12");
  SetLocalized("Panel/img_Bg/btn_OK", "按钮好的");
}

// Without a UILevelModel, or with an id that has no row or card, it returns early and the texts
// stay as they were. The levelId field carries the card id here.
void UINewMonthlyCardReceivedView::OnOpen(const Ptr<IUIModel>& args) {
  const Ptr<UILevelModel> model = args.As<UILevelModel>();
  MonthCardControl* cards = Cards();
  const MonthCardItemTableData* row = model && cards ? cards->GetMonthCardTableData(model->levelId) : nullptr;
  const ShopMonthlyCardModel* card = model && cards ? cards->GetMonthCardData(model->levelId) : nullptr;
  if (!row || !card) return;
  ShowReward(Part("Panel/img_Bg/Reward"), row->EveryRewardId, row->EveryRewardNum, "x{0}");
  SetLocalized("Panel/img_Bg/text_Days", "月卡文字key21", card->currentCanCollectionTimes, row->CollectionDays);
}

// The button.

void UINewMonthCardButtonControl::Init(const Ref<platform::Node>& gameobject, const std::string& buttonBelongsView) {
  m_gameobject = gameobject;
  m_buttonBelongsView = buttonBelongsView;
  m_systemOpenID = MonthCardControl::MonthCardSystemOpenid;
  m_alreadyInit = true;
  if (!m_gameobject) return;
  UIElement(m_gameobject).OnClick("", {this, [] { UIManager::GetInstance().Open(UIDefine::UINewMonthlyCardView); }});
  m_gameobject->SetActive(false);
}

void UINewMonthCardButtonControl::Release() {
  whileShown.Clear();
  UISystemShopButtonBaseControl::Release();
}

// Clearing first keeps a second opening without a hide from doubling the listeners. The closing
// Refresh catches up with whatever changed while the panel was hidden and nothing was listening.
void UINewMonthCardButtonControl::OnPanelOpen() {
  whileShown.Clear();
  whileShown.Add(MSG_SYSTEM_OPEN, {this, [this](int id, int64_t) {
                                     // This message comes for other systems as well, so it is
                                     // filtered by id; the two card messages below refresh for any
                                     // card, as the red dot covers them all.
                                     if (id == MonthCardControl::MonthCardSystemOpenid) Refresh();
                                   }});
  whileShown.Add(MSG_UI_SYSTEMSHOP_NEWMONTHCARD_REFRESH, {this, [this](int) { Refresh(); }});
  whileShown.Add(MSG_UI_SYSTEMSHOP_NEWMONTHCARD_BUYSUCCESS, {this, [this](int) { Refresh(); }});
  Refresh();
}

void UINewMonthCardButtonControl::OnPanelHide() { whileShown.Clear(); }

void UINewMonthCardButtonControl::Refresh() {
  if (!m_gameobject) return;
  MonthCardControl* cards = Cards();
  // Run before the two questions below, so that the button and its dot answer from checked cards.
  // Without a control both are hidden.
  if (cards) cards->CheckMonthCards();
  m_gameobject->SetActive(cards && cards->MonthSystemIsOpen());
  UIElement(m_gameobject).Show("RedPoint", cards && cards->MonthIsHasCanReceive());
}

}  // namespace fern
