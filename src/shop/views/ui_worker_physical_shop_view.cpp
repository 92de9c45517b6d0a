/*
 * Sells stamina for gold, adverts or real money, and leads to the turntable and the season pass.
 * The view wires the buttons to the presenter and reports where they stand on screen; the
 * presenter chooses between the workers' controls and the activity's by the current game state and
 * fills the cards. Opening, a purchase and the refresh message go through RefreshCard, while the
 * turntable card and the day's clock are also redrawn per frame. The gold offers' prices and
 * amounts are kept in presenter fields, which the buy handlers read, so a card must be calculated
 * before its button can sell anything.
 */
#include "shop/views/ui_worker_physical_shop_view.h"

#include <algorithm>

#include "activitylevel/activity_worker_physical_control.h"
#include "ads_analytics/ad_proxy.h"
#include "ads_analytics/ad_system.h"
#include "ads_analytics/messages.h"
#include "ads_analytics/obtain_path.h"
#include "ads_analytics/ui_video_button.h"
#include "ai/energy/worker_physical_control.h"
#include "ai/energy/workerphysical_data_table.h"
#include "base/format.h"
#include "config/localization.h"
#include "config/table_row.h"
#include "core/bus/game_notifycation.h"
#include "core/game_constants.h"
#include "core/game_server.h"
#include "core/messages.h"
#include "core/states/game_control.h"
#include "core/time/time_helper.h"
#include "packs/messages.h"
#include "pass/messages.h"
#include "pass/warnet_passavant.h"
#include "persistence/player.h"
#include "persistence/player/coin_helper.h"
#include "persistence/player/coin_proxy.h"
#include "platform/draw/camera.h"
#include "platform/input/input_module.h"
#include "platform/scene/node.h"
#include "platform/widgets/image.h"
#include "platform/widgets/rect_layout.h"
#include "progression/messages.h"
#include "shop/messages.h"
#include "shop/pay_proxy.h"
#include "shop/pay_type.h"
#include "shop/worker_physical_shop_control.h"
#include "ui/core/ui_define.h"
#include "ui/core/ui_manager.h"
#include "ui/messages.h"
#include "ui/popups/ui_pure_text_pop_up_model.h"
#include "ui/widgets/ui_buy_button.h"
#include "ui/widgets/ui_common_tools.h"
#include "ui/widgets/ui_image_size_helper.h"

namespace fern {
namespace {

constexpr char kCards[] = "Panel/img_Bg/Cards/";
// The two kinds of stamina handed to Grant: the first on the workers' maps, the second in the
// activity. They must not be mixed, since the handlers pick the control to report to by the same
// state test.
constexpr int64_t kWorkerStamina = 1015;
constexpr int64_t kActivityStamina = 1024;
// The row of table_system_open whose OpenPara0 is put into the locked advert card's description.
constexpr int kAdOpenRow = 201;
// The icon box that ShowCard hands to the size helper, the same for both pictures of a card.
const Vec2 kIconBox{250, 250};

// Completes a path under the cards' node: P("PayCard/btn_Buy") gives
// "Panel/img_Bg/Cards/PayCard/btn_Buy". Nodes outside the cards, such as the pass panel and the
// day's clock, are addressed by their full path instead.
std::string P(std::string_view path) { return std::string(kCards) + std::string(path); }

// Null while no player is loaded, so the helpers below test it before they reach for a control.
Player* CurrentPlayer() { return GameServer::GetInstance().player.Get(); }

// Null without a player or without the control. Callers test the result, and mostly fall back to a
// hidden card, an amount of 0 or an advert id of -1.
WorkerPhysicalShopControl* Shop() {
  Player* player = CurrentPlayer();
  return player && player->workerPhysicalShopControl ? player->workerPhysicalShopControl.Get() : nullptr;
}

WorkerPhysicalControl* Energy() {
  Player* player = CurrentPlayer();
  return player && player->workerPhysicalControl ? player->workerPhysicalControl.Get() : nullptr;
}

ActivityWorkerPhysicalControl* ActivityEnergy() {
  Player* player = CurrentPlayer();
  return player && player->activityWorkerPhysicalControl ? player->activityWorkerPhysicalControl.Get() : nullptr;
}

// Three states count as the workers' and a single one as the activity's. In the remaining states
// both tests are false, and the purchase handlers that branch on them grant nothing.
bool InWorkerState() {
  const int state = GameControl::GetCurrentStateId();
  return state == GameConstants::GAME_STATE_HEROIC_INSTANCE || state == GameConstants::GAME_STATE_LEVEL ||
         state == GameConstants::GAME_STATE_LEVEL_TIMELIMIT;
}

bool InActivityState() { return GameControl::GetCurrentStateId() == GameConstants::GAME_STATE_ACTIVITYLEVEL; }

// The centre of the node's rectangle, not its pivot, so flying stamina starts from the middle of a
// button. A node without a rectangle gives its own position.
Vec3 ScreenPointOf(const Ref<platform::Node>& node) {
  const platform::RectLayout* rect = platform::RectLayout::Of(*node);
  const Vec2 world = rect ? rect->WorldBounds().Center() : Vec2(node->Position());
  return UIManager::GetInstance().UICamera()->WorldToScreenPoint(Vec3(world, 0));
}

// A card's picture and amount: the workers' amount, or the activity's, the other hidden.
void ShowCard(const UIElement& card, int worker, int activity, const std::string& amount) {
  // Anything but the activity state counts as the workers' here; RefreshCard keeps the other
  // states away from the cards it fills.
  const bool activityState = InActivityState();
  UIImageSizeHelper::SetImageSize(activityState ? activity : worker, card.Get<platform::Image>("Picture/img_Icon"),
                                  Vec3(0), kIconBox, card.Child("Picture/trans_GraphicRoot"));
  card.Show("Worker", !activityState);
  card.Show("Activity", activityState);
  card.SetText(activityState ? "Activity/text_Count" : "Worker/text_Count", amount);
}

}  // namespace

// The window.

void UIWorkerPhysicalShopView::OnCtor() { m_presenter = MakePresenter<UIWorkerPhysicalShopPresenter>(); }

// The handlers hold the presenter's plain address, so it must outlive the buttons' clicks. The
// first-play and the normal layout of the turntable card share their handlers, as only one of the
// two is shown at a time.
void UIWorkerPhysicalShopView::OnLoaded() {
  UIWorkerPhysicalShopPresenter& presenter = *m_presenter;
  OnClick(P("PlayCard/Normal/btn_Play"), {&presenter, &UIWorkerPhysicalShopPresenter::OnPlayClick});
  OnClick(P("PlayCard/First/btn_Play"), {&presenter, &UIWorkerPhysicalShopPresenter::OnPlayClick});
  OnClick(P("PlayCard/Normal/btn_Hint"), {&presenter, &UIWorkerPhysicalShopPresenter::OnHintClick});
  OnClick(P("PlayCard/First/btn_Hint"), {&presenter, &UIWorkerPhysicalShopPresenter::OnHintClick});
  OnClick(P("PhysicalCard/btn_Buy"), {&presenter, &UIWorkerPhysicalShopPresenter::OnPhysicalCardBuyBtnClick});
  OnClick(P("GiftPackCard/btn_Buy"), {&presenter, &UIWorkerPhysicalShopPresenter::OnGiftPackCardBuyBtnClick});
  OnClick(P("GiftPackCard/btn_Free"), {&presenter, &UIWorkerPhysicalShopPresenter::OnGiftPackCardBtnFreeClick});
  OnClick(P("AdCard/Unlocked/btn_Video"), {&presenter, &UIWorkerPhysicalShopPresenter::OnAdVideoCardBuyBtnClick});
  OnClick(P("PayCard/btn_Buy"), {&presenter, &UIWorkerPhysicalShopPresenter::OnPayCardBuyBtnClick});
  OnClick("Panel/img_Bg/PassPanel/btn_Unlock", {&presenter, &UIWorkerPhysicalShopPresenter::OnUnlockPassClick});
}

// Sets the words that don't depend on the shop's state. The normal play button is left out because
// SetPlayCardShow chooses its text per frame.
void UIWorkerPhysicalShopView::RefreshLocalization() {
  SetLocalized("Panel/img_Bg/Time/text_Label", "剩余时间");
  SetLocalized(P("PlayCard/text_Title"), "转盘标题文字");
  SetLocalized(P("PlayCard/First/text_Title"), "转盘商品文字101");
  SetLocalized(P("PlayCard/First/btn_Play/Text"), "按钮免费");
  SetLocalized(P("PhysicalCard/text_Title"), "体力商店隐藏金币礼包");
  SetLocalized(P("GiftPackCard/text_Title"), "体力商店大金币礼包");
  SetLocalized(P("GiftPackCard/btn_Free/Text"), "按钮免费");
  SetLocalized(P("AdCard/text_Title"), "体力商店广告礼包");
  SetLocalized(P("PayCard/text_Title"), "体力商店现金礼包文字");
  SetLocalized("Panel/img_Bg/PassPanel/btn_Unlock/Text", "按钮解锁");
  // This takes the workers' advert id, or -1 without a shop control. CalculateAdVideoCard sets the
  // tips again with the id that fits the current state once the card is shown unlocked.
  Get<UIVideoButton>(P("AdCard/Unlocked/btn_Video"))
      ->SetTips(UIVideoButton::eVideoButtonTipsType::NONE, "", Shop() ? Shop()->AdId() : -1, Localize("按钮获得"));
}

void UIWorkerPhysicalShopView::OnOpen(const Ptr<IUIModel>&) { m_presenter->OnPanelOpen(); }

// The count-down on the turntable's button stands between its clock and the button's right edge, and shrinks to fit
// there, so that no digit ever lies under the clock; the button's other words have the whole button again.
void UIWorkerPhysicalShopView::ShowPlayTime(bool shown) {
  const std::string button = P("PlayCard/Normal/btn_Play");
  Show(button + "/img_Time", shown);
  platform::RectLayout* text = platform::RectLayout::Of(*Child(button + "/Text"));
  const platform::RectLayout* clock = platform::RectLayout::Of(*Child(button + "/img_Time"));
  const platform::RectLayout* frame = platform::RectLayout::Of(*Child(button));
  // A width of zero, as before the first layout, would make the scale below zero and the division
  // by it meaningless.
  if (!text || !clock || !frame || frame->Width() <= 0) return;
  // The text's own left offset is remembered once, before it is first moved. Reading it again
  // later would take the shifted edge for the original, and the text could never return to the
  // whole button.
  if (!playTextLeft) playTextLeft = text->OffsetMin().x;
  float left = *playTextLeft;
  if (shown) {
    constexpr float kGap = 8;
    // World units per layout unit. Offsets are in layout units while the bounds are in world
    // units: with a scale of 0.5, a button starting at 100 and a clock ending at 130, the text
    // starts at 30 / 0.5 + 8 = 68.
    const float scale = frame->WorldBounds().width / frame->Width();
    left = (clock->WorldBounds().Max().x - frame->WorldBounds().x) / scale + kGap;
  }
  // Once a frame while the window is open: the text is laid out again only when its edge moves.
  if (text->OffsetMin().x != left) text->SetOffsetMin({left, text->OffsetMin().y});
}

void UIWorkerPhysicalShopView::OnHide() { m_presenter->OnPanelHide(); }

// Only what runs with the clock is redrawn here; the other cards change on a refresh.
void UIWorkerPhysicalShopView::Update(float) {
  m_presenter->SetPlayCardShow();
  m_presenter->UpdateDayTime();
}

// These four give the centre of a button in screen coordinates, where a grant's flight begins.
Vec3 UIWorkerPhysicalShopView::GetPayBtnPos() const { return ScreenPointOf(Child(P("PayCard/btn_Buy"))); }
Vec3 UIWorkerPhysicalShopView::GetPhysicaslBtnPos() const { return ScreenPointOf(Child(P("PhysicalCard/btn_Buy"))); }
Vec3 UIWorkerPhysicalShopView::GetGiftPackBtnPos() const { return ScreenPointOf(Child(P("GiftPackCard/btn_Buy"))); }
Vec3 UIWorkerPhysicalShopView::GetAdVideoBtnPos() const { return ScreenPointOf(Child(P("AdCard/Unlocked/btn_Video"))); }

// The presenter.

void UIWorkerPhysicalShopPresenter::OnPanelOpen() {
  // Opening twice without a hide between would otherwise leave the handlers subscribed twice.
  whileOpen.Clear();
  whileOpen.Add(MSG_WORKERPHYSICALSHOP_REFRESHVIEW, {this, &UIWorkerPhysicalShopPresenter::RefreshCard});
  whileOpen.Add(MSG_AD_READY, {this, &UIWorkerPhysicalShopPresenter::IsShowBtnVideo});
  whileOpen.Add(MSG_AD_NOT_READY, {this, [] {}});
  RequestData();
  WorkerPhysicalShopControl* shop = Shop();
  // The tutorial arrows are for this one state, narrower than InWorkerState. OnPanelHide hides
  // them again, so they don't linger when the window next opens in another state.
  if (shop && GameControl::GetCurrentStateId() == GameConstants::GAME_STATE_HEROIC_INSTANCE) {
    View().Show(P("PlayCard/First/Arrow"), shop->IsTutorialArrow());
    View().Show(P("GiftPackCard/Arrow"), shop->IsPhysicalTutorialArrow());
  }
}

void UIWorkerPhysicalShopPresenter::OnPanelHide() {
  View().Hide(P("PlayCard/First/Arrow"));
  View().Hide(P("GiftPackCard/Arrow"));
  // Tells whether gold bought stamina on a workers' map during this opening, and clears the flag
  // in the same step so that the next opening starts with false. The free gift and the adverts
  // don't set it.
  Notify(MSG_UI_SYSTEMSHOP_TRIGGERPACK_NotPurchase_FormOpeningToClosingOfThePhysicalStore,
         std::exchange(bought, false));
  whileOpen.Clear();
}

void UIWorkerPhysicalShopPresenter::RequestData() { RefreshCard(); }

// In any state but the workers' and the activity's the cards keep what they showed.
void UIWorkerPhysicalShopPresenter::RefreshCard() {
  if (InWorkerState() || InActivityState()) {
    CalculatePhysicalCard();
    CalculateGiftBackCard();
    CalculateAdVideoCard();
    SetPayCardShow();
  }
  // The pass panel and the day's clock are refreshed in any state; the panel then hides itself
  // outside the workers' maps.
  SetUnlockPassShow();
  UpdateDayTime();
}

// The turntable card, every frame.
void UIWorkerPhysicalShopPresenter::SetPlayCardShow() {
  UIWorkerPhysicalShopView& view = View();
  WorkerPhysicalShopControl* shop = Shop();
  WorkerPhysicalControl* energy = Energy();
  const bool shown = shop && energy && InWorkerState() && shop->_IsOpenDial();
  view.Show(P("PlayCard"), shown);
  if (!shown) return;
  const bool first = !shop->_IsFirstPlayed();
  view.Show(P("PlayCard/First"), first);
  view.Show(P("PlayCard/Normal"), !first);
  view.Show(P("PlayCard/text_Title"), !first);
  // Must come before the flags and the stamp are read below, otherwise the card would show values
  // from before this call.
  shop->UpdateCollingStampMsg();
  const bool a = energy->IsCanGetPhysicalByDial();
  const bool b = shop->_IsPlayed();
  // A stamp already passed gives 0 rather than a negative count-down: with the stamp at 500 and
  // the clock at 520 the card shows zero time.
  const int64_t remaining = std::max<int64_t>(shop->_CoolingStamp() - TimeHelper::GetTimeStamp(false), 0);
  // Going by its use here, a true result means the turntable can be played: it enables the button
  // and gives the free text, while false leads to the count-down.
  const bool f = a ? shop->_IsCooling() : true;
  const std::string countdown = TimeHelper::GetHaveHourTimeFormat(static_cast<int>(remaining));
  // Called for the picture alone. It also shows one of the two amount nodes, so both must be
  // hidden after it, not before.
  ShowCard(view.Part(P("PlayCard")), 431, 459, "");
  view.Hide(P("PlayCard/Worker"));
  view.Hide(P("PlayCard/Activity"));

  view.Show(P("PlayCard/Normal/Countdown"), a && f && !b);
  view.SetText(P("PlayCard/Normal/Countdown/text_Time"), countdown);
  view.SetInteractable(P("PlayCard/Normal/btn_Play"), !b && f);
  view.SetInteractable(P("PlayCard/First/btn_Play"), true);
  bool timeIcon = false;
  // The order decides which text wins: the stamina limit first, then all plays used, then claimed
  // or free, and the count-down last. Only that last case has the clock icon, so ShowPlayTime
  // moves the text aside for it alone.
  if (!a) {
    view.SetLocalized(P("PlayCard/Normal/btn_Play/Text"), "按钮已达上限");
  } else if (shop->IsAllPlayed()) {
    view.SetLocalized(P("PlayCard/Normal/btn_Play/Text"), "转盘开启按钮描述文字102");
  } else if (f || b) {
    view.SetLocalized(P("PlayCard/Normal/btn_Play/Text"), b ? "按钮已领取" : "按钮免费");
  } else {
    view.SetText(P("PlayCard/Normal/btn_Play/Text"), countdown);
    timeIcon = true;
  }
  view.ShowPlayTime(timeIcon);
}

void UIWorkerPhysicalShopPresenter::OnPlayClick() {
  WorkerPhysicalShopControl* shop = Shop();
  if (shop && InWorkerState()) {
    shop->ClearTutorialArrow();
    View().Hide(P("PlayCard/First/Arrow"));
  }
  // The turntable is a window of its own and takes this one's place.
  UIManager::GetInstance().Open(UIDefine::UIDialView);
  UIManager::GetInstance().Close(UIDefine::UIWorkerPhysicalShopView);
}

void UIWorkerPhysicalShopPresenter::OnHintClick() {
  const Ptr<UIPureTextPopUpModel> popup = Make<UIPureTextPopUpModel>(UIPureTextPopUpModel::SubType::SHOW_TIP);
  popup->title = Localize("转盘标题文字");
  popup->desc = Localize("转盘规则弹窗文字");
  popup->AddButtonCB(PopUpButtonType::OK, nullptr);
  Notify(MSG_UI_OPEN_POPUPPANEL, popup);
}

// The whole-stamina offer: as much stamina as the gold in hand buys, while it is less than the gift pack's price.
void UIWorkerPhysicalShopPresenter::CalculatePhysicalCard() {
  // The row comes from the control that fits the state, and a missing control or row leaves the
  // units at 0, which hides the card.
  UIWorkerPhysicalShopView& view = View();
  const WorkerPhysicalTableData* row = nullptr;
  if (InWorkerState()) {
    row = Shop() ? Shop()->GetTableData() : nullptr;
  } else if (ActivityWorkerPhysicalControl* activity = ActivityEnergy()) {
    row = activity->GetTableData();
  }
  Player* player = CurrentPlayer();
  const int gold = player && player->coin ? player->coin->Gold_Heroic() : 0;
  // Whole units only, rounded down. With 250 gold, 30 per unit and a pack price of 300, it offers
  // 8 units for 240 and leaves 10 gold. With 300 gold or more, or less than 30, it gives 0. The
  // test of singleStamina also keeps the division from running on zero.
  physicalUnits = row && row->singleStamina > 0 && gold < row->qualitity ? gold / row->singleStamina : 0;
  physicalPrice = row ? physicalUnits * row->singleStamina : 0;
  view.Show(P("PhysicalCard"), physicalUnits > 0);
  if (physicalUnits <= 0) return;
  ShowCard(view.Part(P("PhysicalCard")), 431, 459, ToText(physicalUnits));
  view.Get<UIBuyButton>(P("PhysicalCard/btn_Buy"))->SetButton(PayType::GOLD_HEROIC, static_cast<float>(physicalPrice));
}

// Takes the gold and returns true, or takes none, tells the player what is lacking and returns
// false. Callers must stop on false, before anything is granted.
bool UIWorkerPhysicalShopPresenter::Spend(int price) {
  if (CoinHelper::OperationNumber(CoinTypeEnum::Gold_Heroic, price, MonitorOperation::Minus,
                                  BI::ObtainPath::体力商店_金豆购买体力)) {
    return true;
  }
  UICommonTools::GetInstance().ShowCommonTips(Localize("金豆不足系统飘字"));
  UICommonTools::GetInstance().ShowInsufficientCoinsView(price);
  return false;
}

// Announces the flight from the button, then adds the amount. It uses nothing of the presenter, so
// the advert callbacks can call it after the window's presenter is gone. The cards are left to the
// caller to refresh.
void UIWorkerPhysicalShopPresenter::Grant(int64_t type, int amount, Vec3 from, int path) {
  Notify(MSG_COIN_MODIFY_VALUE_ANIMATION, type, amount, from, Action<float>());
  CoinHelper::OperationNumber(type, amount, MonitorOperation::Plus, static_cast<BI::ObtainPath>(path));
}

void UIWorkerPhysicalShopPresenter::OnPhysicalCardBuyBtnClick() {
  if (physicalUnits <= 0) return;
  // Price and units are copied before paying because RefreshCard works them out anew from the gold
  // in hand; a refresh in the middle of the purchase would otherwise change what is granted for
  // the gold just taken.
  const int price = physicalPrice;
  const int units = physicalUnits;
  const Vec3 from = View().GetPhysicaslBtnPos();
  if (!Spend(price)) return;
  const int path = static_cast<int>(BI::ObtainPath::体力商店_金豆购买体力);
  if (InWorkerState()) {
    WorkerPhysicalControl::SendBI(-1, -1, price, units);
    Grant(kWorkerStamina, units, from, path);
    bought = true;
  } else if (InActivityState()) {
    if (ActivityWorkerPhysicalControl* activity = ActivityEnergy()) activity->SendBI(price, units);
    Grant(kActivityStamina, units, from, path);
  }
  // The gold has changed, so the offer must be worked out again: after spending 240 of 250 at 30
  // per unit, the remaining 10 buy nothing and the card hides.
  RefreshCard();
}

// The gift pack: the row's stamina and its bonus for the row's price; the first one is free on a workers' map.
void UIWorkerPhysicalShopPresenter::CalculateGiftBackCard() {
  UIWorkerPhysicalShopView& view = View();
  const WorkerPhysicalTableData* row = nullptr;
  if (InWorkerState()) {
    row = Shop() ? Shop()->GetTableData() : nullptr;
  } else if (ActivityWorkerPhysicalControl* activity = ActivityEnergy()) {
    row = activity->GetTableData();
  }
  view.Show(P("GiftPackCard"), row != nullptr);
  if (!row) {
    // A zero stamina is what both gift pack handlers test, so a tap can't sell the values of an
    // earlier row.
    giftPackPrice = giftPackStamina = 0;
    return;
  }
  // The player gets both parts in one grant while the card shows them apart: 50 and 10 read as
  // "50+10" and grant 60.
  giftPackStamina = row->physical_1 + row->physical_2;
  giftPackPrice = row->qualitity;
  ShowCard(view.Part(P("GiftPackCard")), 430, 458,
           Format("{0}+<color=#F29612>{1}</color>", row->physical_1, row->physical_2));
  view.Get<UIBuyButton>(P("GiftPackCard/btn_Buy"))->SetButton(PayType::GOLD_HEROIC, static_cast<float>(giftPackPrice));
  const bool free = InWorkerState() && Shop() && !Shop()->_IsFirstBuyed();
  // The price takes the free button's place under the finger: the taps of the burst that took the gift buy nothing.
  if (!free && view.Child(P("GiftPackCard/btn_Free"))->ActiveSelf()) {
    platform::InputModule::TakeNoTapsYet(view.Child(P("GiftPackCard/btn_Buy")));
  }
  view.Show(P("GiftPackCard/btn_Free"), free);
  view.Show(P("GiftPackCard/btn_Buy"), !free);
}

void UIWorkerPhysicalShopPresenter::OnGiftPackCardBuyBtnClick() {
  if (giftPackStamina <= 0) return;
  // Copied before paying for the same reason as in the whole-stamina offer: RefreshCard may load a
  // row with another price.
  const int price = giftPackPrice;
  const int stamina = giftPackStamina;
  const Vec3 from = View().GetGiftPackBtnPos();
  if (!Spend(price)) return;
  const int path = static_cast<int>(BI::ObtainPath::体力商店_金豆购买体力);
  if (InWorkerState()) {
    WorkerPhysicalControl::SendBI(-1, -1, price, stamina);
    Grant(kWorkerStamina, stamina, from, path);
    // Counted before RefreshCard below, so the cards are drawn from the control's state after this
    // purchase.
    if (WorkerPhysicalShopControl* shop = Shop()) shop->OnBuyTimesAdd();
    bought = true;
  } else if (InActivityState()) {
    if (ActivityWorkerPhysicalControl* activity = ActivityEnergy()) {
      activity->SendBI(price, stamina);
      Grant(kActivityStamina, stamina, from, path);
      activity->OnBuyTimesAdd();
    }
  }
  RefreshCard();
}

// Once: the button hides for good as the flag is set, before anything is granted.
void UIWorkerPhysicalShopPresenter::OnGiftPackCardBtnFreeClick() {
  WorkerPhysicalShopControl* shop = Shop();
  // The flag is tested here as well as on the card, so a second tap that still reaches the button
  // grants nothing.
  if (!shop || shop->_IsFirstBuyed() || giftPackStamina <= 0 || !InWorkerState()) return;
  shop->ClearPhysicalTutorialArrow();
  View().Hide(P("GiftPackCard/Arrow"));
  // This gift doesn't go through Spend or OnBuyTimesAdd, so it costs no gold and isn't added to
  // the purchase count here.
  shop->FiretBuyPhysical();
  WorkerPhysicalControl::SendBI(-1, -1, 0, giftPackStamina);
  Grant(kWorkerStamina, giftPackStamina, View().GetGiftPackBtnPos(),
        static_cast<int>(BI::ObtainPath::体力商店_金豆购买体力));
  RefreshCard();
}

// The advert card: locked until its feature opens on a workers' map, hidden once today's plays are used up.
void UIWorkerPhysicalShopPresenter::CalculateAdVideoCard() {
  UIWorkerPhysicalShopView& view = View();
  Player* player = CurrentPlayer();
  const bool worker = InWorkerState();
  WorkerPhysicalShopControl* shop = Shop();
  ActivityWorkerPhysicalControl* activity = ActivityEnergy();
  // The id, the lock and the award come from the same control, chosen by state. The activity has
  // no lock, so its card is unlocked from the start.
  const int adId = worker ? (shop ? shop->AdId() : -1) : (activity ? activity->GetAdId() : -1);
  const bool unlocked = worker ? shop && shop->_IsOpenAd() : true;
  const int stamina = worker ? (shop ? shop->GetAdAward() : 0) : (activity ? activity->GetAdAward() : 0);
  const bool shown = player && player->adProxy && player->adProxy->CheckTodyPlayTimes(adId);
  view.Show(P("AdCard"), shown);
  if (!shown) return;
  ShowCard(view.Part(P("AdCard")), 429, 457, ToText(stamina));
  view.Show(P("AdCard/Locked"), !unlocked);
  view.Show(P("AdCard/Unlocked"), unlocked);
  // A locked card shows its unlocking condition and stops here, so its button gets no advert and
  // no showing is reported.
  if (!unlocked) {
    view.SetLocalized(P("AdCard/Locked/text_Desc"), "商品解锁条件描述文字101",
                      TableRow("table_system_open", kAdOpenRow).Text("OpenPara0"));
    return;
  }
  view.Get<UIVideoButton>(P("AdCard/Unlocked/btn_Video"))
      ->SetTips(UIVideoButton::eVideoButtonTipsType::NONE, "", adId, Localize("按钮获得"));
  const AdTableData* row = AdSystem::GetInstance().GetAdTableData(adId);
  // A missing row or a maximum of 0 hides the count of plays.
  const int maxTimes = row ? row->MaxTimes : 0;
  view.Show(P("AdCard/Unlocked/text_Times"), maxTimes != 0);
  if (maxTimes != 0) {
    view.SetText(P("AdCard/Unlocked/text_Times"),
                 Localize("剩余次数文字") + Format("<color=#6b4226><alpha=#CC>{0}</color>/{1}",
                                                   player->adProxy->GetTodayPlayTimes(adId), maxTimes));
  }
  // Reached only with the card shown and unlocked. It runs on each such refresh, not just once per
  // opening.
  AdSystem::GetInstance().NotifyBI(adId, eBI_AD_STEP::入口展示);
}

// Adverts become ready for other places too, so only this window's own id redraws the card.
// Outside both kinds of state -2 stands in, kept apart from the -1 of a missing control.
void UIWorkerPhysicalShopPresenter::IsShowBtnVideo(int adId) {
  const int own = InWorkerState() ? (Shop() ? Shop()->AdId() : -1)
                                  : (InActivityState() && ActivityEnergy() ? ActivityEnergy()->GetAdId() : -2);
  if (adId == own) CalculateAdVideoCard();
}

void UIWorkerPhysicalShopPresenter::OnAdVideoCardBuyBtnClick() {
  // The advert may finish after the window has closed. The stamina is granted all the same, and
  // only the refresh needs the presenter to be still there.
  const Ref<UIWorkerPhysicalShopPresenter> self(this);
  // Taken before the advert starts, since the callback may run when there is no view left to ask.
  const Vec3 from = View().GetAdVideoBtnPos();
  constexpr int path = static_cast<int>(BI::ObtainPath::体力商店_广告获得体力);
  if (InWorkerState()) {
    if (WorkerPhysicalShopControl* shop = Shop()) {
      // The amount comes from the control when it calls back, not from the card. The kind of
      // stamina is settled by the state at the tap, even if the state changes during the advert.
      shop->PlayWorerShopAd(Action<int>::Unowned([self, from](int stamina) {
        Grant(kWorkerStamina, stamina, from, path);
        if (self) self->RefreshCard();
      }));
    }
  } else if (InActivityState()) {
    if (ActivityWorkerPhysicalControl* activity = ActivityEnergy()) {
      activity->PlayWorerShopAd(Action<int>::Unowned([self, from](int stamina) {
        Grant(kActivityStamina, stamina, from, path);
        if (self) self->RefreshCard();
      }));
    }
  }
}

void UIWorkerPhysicalShopPresenter::SetPayCardShow() {
  UIWorkerPhysicalShopView& view = View();
  // Nothing is cached for this card; OnPayCardBuyBtnClick looks its row up again by the same
  // choice of control.
  const WorkerPhysicalTableData_Pay* row = nullptr;
  if (InWorkerState()) {
    row = Shop() ? Shop()->GetPayTableData() : nullptr;
  } else if (ActivityWorkerPhysicalControl* activity = ActivityEnergy()) {
    row = activity->GetPayTableData();
  }
  view.Show(P("PayCard"), row != nullptr);
  if (!row) return;
  ShowCard(view.Part(P("PayCard")), 431, 459, ToText(row->physicalNum));
  view.Get<UIBuyButton>(P("PayCard/btn_Buy"))->SetButton(static_cast<PayType>(row->PayType), row->price);
}

// The store grants the stamina of the product when the purchase succeeds.
void UIWorkerPhysicalShopPresenter::OnPayCardBuyBtnClick() {
  const WorkerPhysicalTableData_Pay* row = nullptr;
  if (InWorkerState()) {
    row = Shop() ? Shop()->GetPayTableData() : nullptr;
  } else if (ActivityWorkerPhysicalControl* activity = ActivityEnergy()) {
    row = activity->GetPayTableData();
  }
  // Without a row there is no product to ask the store for, and the tap does nothing.
  if (!row) return;
  PayProxy::PayCoin(row->PayType, row->price, row->appShopId, BI::ObtainPath::空, false);
}

void UIWorkerPhysicalShopPresenter::SetUnlockPassShow() {
  UIWorkerPhysicalShopView& view = View();
  const Ptr<WarnetPassavant>& pass = GameServer::GetInstance().warnetPassavant;
  // Only for a player on a workers' map who has a pass but not yet its better track. A season that
  // is over greys the button instead of hiding the panel.
  const bool shown = InWorkerState() && pass && pass->HasPass() && !pass->IsVip();
  view.Show("Panel/img_Bg/PassPanel", shown);
  if (!shown) return;
  view.SetText("Panel/img_Bg/PassPanel/text_Num", Format("x{0}", pass->EnergyPoint()));
  view.SetGrey("Panel/img_Bg/PassPanel/btn_Unlock", pass->SeasonOver());
}

void UIWorkerPhysicalShopPresenter::OnUnlockPassClick() {
  // The window isn't closed here: the action is handed to the pass, and the shop stays open until
  // it is called. It captures nothing, so it doesn't depend on this presenter.
  Notify(MSG_PASS_CLICK_GET_BUTTON,
         Action<>::Unowned([] { UIManager::GetInstance().Close(UIDefine::UIWorkerPhysicalShopView); }));
}

void UIWorkerPhysicalShopPresenter::UpdateDayTime() {
  int64_t dayEnd = 0;
  if (InWorkerState()) {
    dayEnd = Shop() ? Shop()->_DayStamp() : 0;
  } else if (ActivityWorkerPhysicalControl* activity = ActivityEnergy()) {
    dayEnd = activity->_DayStamp();
  }
  // Counts down to the end of the day and stops at 0: with the end at 1000 and the clock at 940,
  // 60 is left. A missing control leaves the end at 0, which also shows zero time.
  const int64_t left = std::max<int64_t>(dayEnd - TimeHelper::GetTimeStamp(false), 0);
  View().SetText("Panel/img_Bg/Time/Timer/text_Time", TimeHelper::GetHaveHourTimeFormat(static_cast<int>(left)));
}

}  // namespace fern
