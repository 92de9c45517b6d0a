/*
 * Shows the daily check-in with a free and a paid track of day cells, and handles taking a day,
 * buying the paid track and making up missed days. Opening resets the widgets and asks the store
 * for both lists; each answer fills the presenter's state first, then the cells, buttons and texts
 * drawn from it. Cells and the presenter share one flag against double requests. Missed days that
 * need a choice wait in a queue that Update empties one popup at a time, and the popups report
 * back by message.
 */
#include "checkin_mail/views/ui_check_in_view.h"

#include "ads_analytics/ad_proxy.h"
#include "ads_analytics/ad_system.h"
#include "ads_analytics/messages.h"
#include "ads_analytics/obtain_path.h"
#include "ads_analytics/ui_video_button.h"
#include "checkin_mail/messages.h"
#include "checkin_mail/views/ui_check_in_popups.h"
#include "checkin_mail/views/ui_mail_view.h"
#include "config/localization.h"
#include "core/bus/game_notifycation.h"
#include "core/game_server.h"
#include "core/logger.h"
#include "merge/drops/drop_input_drop_data.h"
#include "pass/messages.h"
#include "pass/warnet_passavant.h"
#include "persistence/player.h"
#include "persistence/player/coin_helper.h"
#include "persistence/player/coin_proxy.h"
#include "platform/input/input_module.h"
#include "platform/scene/node.h"
#include "platform/widgets/text.h"
#include "shop/messages.h"
#include "shop/pay_type.h"
#include "ui/core/ui_define.h"
#include "ui/core/ui_manager.h"
#include "ui/messages.h"
#include "ui/widgets/ui_buy_button.h"
#include "ui/widgets/ui_common_tools.h"

namespace fern {
namespace {

constexpr char kPanel[] = "Panel/img_Bg/";
constexpr char kRefreshedTip[] = "跨天奖励刷新飘字101";
constexpr int kFree = CheckInControl::kTrackFree;
constexpr int kPaid = CheckInControl::kTrackPaid;
const Color kGreen{0.33f, 0.522f, 0.161f, 1};
const Color kYellow{0.73f, 0.455f, 0.235f, 1};
const Color kWhite{1, 1, 1, 1};
// The white day under a seventh day's purple reads only with a dark outline.
const platform::Underlay kOnPurple{Color{0.25f, 0.11f, 0.38f, 1}, Vec2(0), 1};

std::string P(std::string_view path) { return kPanel + std::string(path); }

bool Is(int status, CheckInStatu statu) { return status == static_cast<int>(statu); }

// A missing player counts as owning nothing, which sends a purchase with a price down the
// shortfall path.
int Owned(int64_t type) {
  const Ptr<Player>& player = GameServer::GetInstance().player;
  return player && player->coin ? player->coin->CoinValue(type) : 0;
}

// What the first item shows: the item itself, or what its drop rolls to now.
std::optional<CheckInItemMsgData> Shown(const CheckInItemMsgData& item) {
  // An item that already names its goods passes unchanged; an id_type other than 1 or 2 has
  // nothing to show.
  if (item.id_type == 2) return item;
  if (item.id_type != 1) return std::nullopt;
  const TryDropData rolled = TryDropData::Ask(item.drop_id);
  if (rolled.dataList.empty()) return std::nullopt;
  const DropEntityData& first = rolled.dataList.front();
  // A rolled drop is recast as an id_type 2 item, so that callers read the same fields for both
  // kinds.
  return CheckInItemMsgData{2, static_cast<int>(first.dropItemType), first.tableId, first.productCount,
                            first.toLevelId};
}

}  // namespace

// A day cell.

CheckInItem::CheckInItem(const Ref<platform::Node>& node, UICheckInPresenter& owner)
    : UIElement(node), presenter(owner) {
  OnClick("", {this, &CheckInItem::OnBtnClick});
}

void CheckInItem::SetData(const CheckInItemData& day, int todayDayNum, bool bought, int64_t version, int type) {
  m_data = day;
  m_todayDayNum = todayDayNum;
  m_versoin = version;
  m_checkinType = type;
  const bool today = day.day_num == todayDayNum;
  // Holds for days 7, 14, 21 and so on.
  const bool special = day.day_num % 7 == 0;
  Show("img_Bg_Today", today);
  Show("img_Bg_Spical", special);
  Show("img_ParticlaSystem", today && Is(day.status, CheckInStatu::CanCheckIn));
  const Ref<platform::Text> name = Get<platform::Text>("text_Name");
  // Today wins over the seventh-day look: when today is day 14, the name is green and has no
  // outline, though both backgrounds are on. The underlay is written either way, because the same
  // cell is filled again at each refresh.
  name->SetColor(today ? kGreen : !special ? kYellow : kWhite);
  name->SetUnderlay(special && !today ? kOnPurple : platform::Underlay{});
  root->SetActive(true);
  SetIcon();
  SetSatus(bought);
}

void CheckInItem::SetIcon() {
  if (m_data.items.empty()) return;
  m_shown = Shown(m_data.items.front());
  if (!m_shown) return;
  SetItem("IconPanel", m_shown->drop_id, m_shown->type);
  SetText("text_Num", Format("x{0}", m_shown->num));
  SetLocalized("text_Name", "签到日期显示文字", m_data.day_num);
}

void CheckInItem::SetSatus(bool bought) {
  // The marks are cleared first, since a refresh can move a cell from one status to another, as
  // from Retroactive to Received.
  for (const char* mark : {"img_IsReceived", "img_Locked", "img_Retroactive"}) Hide(mark);
  Show("img_Bg_Shadow");
  switch (static_cast<CheckInStatu>(m_data.status)) {
    case CheckInStatu::CanCheckIn: Hide("img_Bg_Shadow"); break;
    // The free track passes bought as true, so a lock appears only on the paid track before it is
    // bought.
    case CheckInStatu::Locked: Show("img_Locked", !bought); break;
    case CheckInStatu::Received: Show("img_IsReceived"); break;
    case CheckInStatu::Retroactive: Show("img_Retroactive"); break;
  }
}

Vec3 CheckInItem::GetPos() const { return root->Position(); }

void CheckInItem::OnBtnClick() {
  // A tap takes a day that can be taken; in any other status it only opens the tips on the day's
  // first item.
  if (Is(m_data.status, CheckInStatu::CanCheckIn)) return OnBtnReceiveClick();
  OnOpenBtnClick();
}

void CheckInItem::OnBtnReceiveClick() {
  if (UICheckInPresenter::RefuseRefreshed()) return;
  // Several items go through the choice popup, which sends its own request after the picks, so the
  // click flag is left alone here.
  if (m_data.items.size() > 1) {
    const Ptr<CheckInSelectedModel> model = Make<CheckInSelectedModel>();
    model->cometype = CheckInSelectedComeType::NormalCheckIn;
    model->dayNum = m_data.day_num;
    model->dayId = m_data.day_id;
    model->rewardNum = m_data.can_pick_drop_num;
    model->drops = m_data.items;
    model->curVersion = m_versoin;
    model->type = m_checkinType;
    // Equal to dayNum, which makes the popup show the reward names.
    model->curDayNum = m_data.day_num;
    UIManager::GetInstance().Open(UIDefine::UICheckInSelectRewardView, model);
    return;
  }
  // The flag is the one that the presenter's receive, buy and repair buttons use, so a cell and a
  // button do not send requests side by side.
  if (!presenter.GetIsCanClick()) return;
  presenter.SetCanClick(false);
  CheckInControl& store = *GameServer::GetInstance().player->checkInControl;
  store.GetCheckInReward(m_data.day_num, m_data.day_id, m_versoin, m_checkinType, m_data.items,
                         {this, &CheckInItem::OnReceiveSuccess});
}

// The flag is still set when the store calls back, and is spent right after.
void CheckInItem::OnReceiveSuccess(bool success) {
  // Released before the result is looked at, so that a failed request leaves the window usable.
  presenter.SetCanClick(true);
  if (!success) return;
  CheckInControl& store = *GameServer::GetInstance().player->checkInControl;
  store.SendCheckInBI(m_data.day_num, m_checkinType == kFree ? 1 : 6);
  const bool doubled = m_checkinType == kFree && store.Data().TodayIsWatchAd;
  // Taken before the message: handling it refills this very cell through RefreshItems, and m_data
  // then holds the day as Received.
  const CheckInItemData day = m_data;
  const int type = m_checkinType;
  const Vec3 from = GetPos();
  Notify(MSG_CHECKIN_CHECKINCOMPLETE_REFRESHCHECKINVIEW, CheckInSelectedComeType::NormalCheckIn, type);
  const Ptr<UICheckInView> view = UIManager::GetInstance().GetPanelView<UICheckInView>(UIDefine::UICheckInView);
  if (!day.items.empty() && view) CheckInControl::SendReward(day.items.front(), view->GetEndPos(), from, doubled);
}

void CheckInItem::OnOpenBtnClick() const {
  if (m_data.items.empty()) return;
  const CheckInItemMsgData& item = m_data.items.front();
  // A drop has no fixed goods, so it is rolled for display and the tips open on the first result;
  // an empty roll opens nothing.
  if (item.id_type == 1) {
    if (const std::optional<CheckInItemMsgData> rolled = Shown(item)) {
      Notify(MSG_UICOMMONTIPS_OPEN, static_cast<int64_t>(rolled->type), rolled->drop_id, rolled->send_location,
             std::string());
    }
    return;
  }
  Notify(MSG_UICOMMONTIPS_OPEN, static_cast<int64_t>(item.type), item.drop_id, item.send_location, std::string());
}

// The window.

void UICheckInView::OnCtor() { m_presenter = MakePresenter<UICheckInPresenter>(); }

void UICheckInView::OnLoaded() {
  const Ref<platform::Node> cell = Child(P("Bg_1/Item"));
  const Ref<platform::Node> freeContent = Child(P("Bg_1/FreeCheckInPanel/Scroll View/Viewport/Content"));
  const Ref<platform::Node> payContent = Child(P("Bg_1/PayCheckInPanel/Scroll View/Viewport/Content"));
  for (int i = 0; i < Count; ++i) {
    // Each cell keeps a reference to the presenter made in OnCtor, which therefore has to outlive
    // the cells. The number of cells is fixed here; a list only fills and shows them.
    freeItems.push_back(Make<CheckInItem>(cell->Clone(freeContent), *m_presenter));
    payItems.push_back(Make<CheckInItem>(cell->Clone(payContent), *m_presenter));
  }
  UICheckInPresenter& presenter = *m_presenter;
  OnClick(P("BtnPanel/btn_Repair"), {&presenter, &UICheckInPresenter::OnBtnRepairClick});
  OnClick(P("BtnPanel/btn_Receive"), {&presenter, &UICheckInPresenter::OnBtnReceiveClick});
  OnClick(P("BtnPanel/UIVideoButton"), {&presenter, &UICheckInPresenter::OnBtnVideoClick});
  // Only the unselected face of a tab listens, so a tap on the tab already on show does nothing.
  OnClick(P("btn_Free/img_IsNotChoose"), {&presenter, &UICheckInPresenter::OnBtnFreeClick});
  OnClick(P("btn_Pay/img_IsNotChoose"), {&presenter, &UICheckInPresenter::OnBtnPayClick});
  OnClick(P("BoyPanel/btn_FreePanel"), {&presenter, &UICheckInPresenter::OnBtnGoBuyClick});
  OnClick(P("BoyPanel/UIBuyButton"), {&presenter, &UICheckInPresenter::OnBtnBuyClick});
  OnClick(P("btn_Close"), {&presenter, &UICheckInPresenter::OnBtnCloseClick});
}

void UICheckInView::RefreshLocalization() {
  SetLocalized(P("TitlePanel/text_Title"), "签到主界面标题文字101");
  SetLocalized(P("Bg_1/text_LeftUpDesc"), "签到主界面奖励道具左上角文字101");
  SetLocalized(P("Bg_1/text_DownDesc"), "签到主界面奖励道具下方文字101");
  SetLocalized(P("Bg_1/text_Unreachable"), "签到服务无法连接");
  // Both faces of a tab carry its title, because switching tabs only swaps which face is visible.
  for (const char* look : {"img_IsNotChoose", "img_IsChoose"}) {
    SetLocalized(P("btn_Free/") + look + "/text_Title", "签到主界面页签文字101");
    SetLocalized(P("btn_Pay/") + look + "/text_Title", "签到主界面页签文字102");
  }
  SetLocalized(P("BtnPanel/btn_Receive/text_Title"), "签到主界面签到按钮文字101");
  SetLocalized(P("BtnPanel/btn_Repair/text_Title"), "签到主界面补签按钮文字101");
  SetLocalized(P("BoyPanel/btn_FreePanel/text_Title"), "签到主界面生物立绘下方按钮文字101");
  SetLocalized(P("BoyPanel/img_IsBuy/text_Title"), "签到主界面生物立绘下方按钮文字102");
  SetLocalized(P("BtnPanel/img_CannotReceive/text"), "明日可领取key");
  SetLocalized(P("BoyPanel/img_flower/text_flowerDesc"), "签到主界面生物立绘左下角文字101");
  Get<UIVideoButton>(P("BtnPanel/UIVideoButton"))
      ->SetTips(UIVideoButton::eVideoButtonTipsType::NONE, "", -1, Localize("签到主界面观看视频按钮文字101"));
}

void UICheckInView::OnOpen(const Ptr<IUIModel>& model) {
  args = model.As<UICheckInModel>();
  m_presenter->IsAutomatic = args && args->IsAutomatic;
  // Opened on its own, perhaps amid the player's quick taps on the map, it takes none of them until they stop.
  if (m_presenter->IsAutomatic) platform::InputModule::TakeNoTapsYet(Root());
  // The player sees the check-in now: a window of it that still waits in this map's queue, or in another home map's
  // that the player left before its turn came, would show the same days again. Each home map's next load asks again
  // while a day can still be taken.
  UIManager::GetInstance().ForgetWaitingPopups(UIDefine::UICheckInView);
  // Starts on the free tab, in step with checkIntype, which Release puts back to kFree. Without
  // this, a window closed on the paid tab would open with the paid panel while its buttons follow
  // the free track.
  Show(P("btn_Free/img_IsChoose"));
  Hide(P("btn_Free/img_IsNotChoose"));
  Show(P("btn_Pay/img_IsNotChoose"));
  Hide(P("btn_Pay/img_IsChoose"));
  Show(P("BoyPanel/btn_FreePanel"));
  Hide(P("BoyPanel/UIBuyButton"));
  Show(P("Bg_1/FreeBg"));
  Show(P("Bg_1/FreeCheckInPanel"));
  Hide(P("Bg_1/PayBg"));
  Hide(P("Bg_1/PayCheckInPanel"));
  for (const auto& cells : {freeItems, payItems}) {
    // Cells stay hidden until SetData turns them on, so that days of an earlier opening do not
    // show while the lists are on their way.
    for (const Ptr<CheckInItem>& cell : cells) cell->Root()->SetActive(false);
  }
  for (const char* part :
       {"BtnPanel/btn_Repair", "BtnPanel/btn_Receive", "BtnPanel/UIVideoButton", "BtnPanel/img_CannotReceive",
        "BoyPanel/img_IsBuy", "btn_Free/img_redPoint", "btn_Pay/img_redPoint", "Bg_1/text_DownDesc"}) {
    Hide(P(part));
  }
  Show(P("Bg_1/text_LeftUpDesc"));
  // The speech cloud speaks of today's entry, and shows once a list has brought it.
  Hide(P("BoyPanel/img_Cloud"));
  // Placeholder until the countdown writes the time left.
  SetText(P("Bg_1/text_TimeTitle"), "00");
  Show(P("Bg_1/text_TimeTitle"));
  Hide(P("Bg_1/text_Unreachable"));
  // Comes last, so that the answers draw over the reset widgets and are not wiped by the reset.
  m_presenter->RequestData();
}

void UICheckInView::Update(float) { m_presenter->UpDataCheckMissing(); }

void UICheckInView::OnHide() {
  Notify(MSG_SHOP_BUBBLE_END);
  m_presenter->Release();
  // EndPopupProcess reads args, so they are dropped only after it.
  EndPopupProcess(args);
  args = nullptr;
}

Vec3 UICheckInView::GetEndPos() const { return Child(P("endPos"))->Position(); }

Vec3 UICheckInView::GetStartPos(int type, int index) const {
  if (type != kFree && type != kPaid) return Vec3(0);
  const std::vector<Ptr<CheckInItem>>& cells = type == kPaid ? payItems : freeItems;
  // -1 asks for today's cell. With todayDayNum 5 the index becomes 4; before a list has come
  // todayDayNum is 0, the index stays -1 and the collection point is returned.
  if (index == -1) index = m_presenter->todayDayNum - 1;
  if (index < 0 || index >= static_cast<int>(cells.size())) return GetEndPos();
  return cells[index]->GetPos();
}

// The presenter.

CheckInControl& UICheckInPresenter::Store() const { return *GameServer::GetInstance().player->checkInControl; }

// True means that the action must stop, because the cycle ended while the window was open.
// OnCountdown sets the flag at zero, and both Release and RequestData clear it, so a fresh opening
// starts with new lists. It needs no presenter instance, which lets the cells and the make-up
// popup ask too.
bool UICheckInPresenter::RefuseRefreshed() {
  const Ptr<Player>& player = GameServer::GetInstance().player;
  if (!player || !player->checkInControl->isRefreshReward) return false;
  UICommonTools::GetInstance().ShowCommonTips(Localize(kRefreshedTip));
  UIManager::GetInstance().Close(UIDefine::UICheckInView);
  return true;
}

void UICheckInPresenter::RequestData() {
  IsCanClick = true;
  CheckInControl& store = Store();
  store.isRefreshReward = false;
  // Old subscriptions go before the new ones are added, so that one message does not run a handler
  // twice.
  subscriptions.Clear();
  subscriptions.Add(MSG_CHECKIN_TERMINATERMISSING, {this, &UICheckInPresenter::TerminateCheckInMissing});
  subscriptions.Add(MSG_CHECKIN_CHECKINCOMPLETE_REFRESHCHECKINVIEW, {this, &UICheckInPresenter::RefreshCheckInView});
  subscriptions.Add(MSG_CHECKIN_SELECTEMISSINHREWARDCOMPLETE,
                    {this, &UICheckInPresenter::OnSelecteMissingRewardComplete});
  subscriptions.Add(MSG_AD_READY, {this, &UICheckInPresenter::IsShowBtnVideo});
  // An advert that starts is spent, whether it is then watched or skipped: Double waits for the next one.
  subscriptions.Add(MSG_AD_NOT_READY, {this, [this] { AdIsShow(); }});
  // The two answers may come in either order. Each sets its own success flag, and the automatic
  // make-up prompt waits for both.
  store.GetCheckInList(kFree, {this, &UICheckInPresenter::OnFreeList}, {this, &UICheckInPresenter::OnListUnreachable});
  store.GetCheckInList(kPaid, {this, &UICheckInPresenter::OnPayList}, {this, &UICheckInPresenter::OnListUnreachable});
}

// Asks for both lists without the resets of RequestData: the tab, the subscriptions and
// missingAsked stay as they are.
void UICheckInPresenter::ListAgain() {
  if (!View().IsOpen()) return;
  Store().GetCheckInList(kFree, {this, &UICheckInPresenter::OnFreeList},
                         {this, &UICheckInPresenter::OnListUnreachable});
  Store().GetCheckInList(kPaid, {this, &UICheckInPresenter::OnPayList}, {this, &UICheckInPresenter::OnListUnreachable});
}

void UICheckInPresenter::OnListUnreachable() {
  // The failure can be reported after the window has closed, and then there is nothing to draw on.
  if (!View().IsOpen()) return;
  View().Show(P("Bg_1/text_Unreachable"));
  // No cycle to count down.
  View().Hide(P("Bg_1/text_TimeTitle"));
}

void UICheckInPresenter::Release() {
  subscriptions.Clear();
  FreeCanRepair = PayCanRepair = false;
  // OnPaid compares this with the cycle that its request was sent for, so clearing it keeps a late
  // answer from writing a bought list into state that belongs to no open cycle.
  version = 0;
  todayDayNum = 0;
  checkIntype = kFree;
  payType = sumPrice = 0;
  isPaid = false;
  buyType = buyPrice = 0;
  IsCanClick = true;
  // Tests the player where Store() would dereference it, so that hiding the window works without
  // one.
  if (const Ptr<Player>& player = GameServer::GetInstance().player; player && player->checkInControl) {
    player->checkInControl->isRefreshReward = false;
  }
  todayFreeData.reset();
  todayPayData.reset();
  list_freeData.clear();
  list_payData.clear();
  TerminateCheckInMissing();
  // Stopped so that no tick writes to a hidden window or sets isRefreshReward again after it was
  // cleared above.
  countdown.Stop();
  timeStamp = 0;
  FreeIsSuccess = PayIsSuccess = false;
  // Belongs to one opening. The store's IsOpenMessingRewardView is not reset here, and while set
  // it holds the prompt back across openings.
  missingAsked = false;
}

void UICheckInPresenter::OnFreeList(GetCheckInListResultData list) {
  // version, todayDayNum and timeStamp are shared by the tracks, so the values of the later answer
  // stand. They are set first because RefreshItems finds today by todayDayNum and hands version to
  // the cells.
  version = list.version;
  todayDayNum = list.today_day_num;
  timeStamp = list.remain_seconds;
  list_freeData = std::move(list.list);
  RefreshItems(kFree);
  SetBtnShow(kFree);
  SetCloudTipsShow();
  // Follows RefreshItems, which has just worked out FreeCanRepair for OpenMissingRewardView to
  // read.
  FreeIsSuccess = true;
  OpenMissingRewardView();
}

void UICheckInPresenter::OnPayList(GetCheckInListResultData list) {
  version = list.version;
  todayDayNum = list.today_day_num;
  timeStamp = list.remain_seconds;
  // Needed before RefreshItems, which uses isPaid to decide whether locked days show their lock.
  isPaid = list.is_paid;
  buyType = list.money_type;
  buyPrice = list.price;
  list_payData = std::move(list.list);
  RefreshItems(kPaid);
  SetBtnShow(kPaid);
  SetBuyBtn();
  // The countdown is started by the paid answer; the free answer only notes the seconds.
  StartCountdown();
  PayIsSuccess = true;
  OpenMissingRewardView();
}

void UICheckInPresenter::RefreshItems(int type) {
  std::vector<CheckInItemData>& days = type == kPaid ? list_payData : list_freeData;
  bool& canRepair = type == kPaid ? PayCanRepair : FreeCanRepair;
  std::optional<CheckInItemData>& today = type == kPaid ? todayPayData : todayFreeData;
  canRepair = false;
  if (days.empty()) return;
  std::vector<Ptr<CheckInItem>>& cells = View().Items(type);
  // Stops at the shorter of the list and the grid. A day past the last cell is not drawn, and
  // counts neither as today nor as a reason to repair.
  for (int i = 0; i < UICheckInView::Count && i < static_cast<int>(days.size()); ++i) {
    if (days[i].day_num == todayDayNum) today = days[i];
    if (Is(days[i].status, CheckInStatu::Retroactive)) canRepair = true;
    cells[i]->SetData(days[i], todayDayNum, type == kFree || isPaid, version, type);
  }
}

void UICheckInPresenter::SetBtnShow(int type) {
  const std::optional<CheckInItemData>& today = Today(type);
  // The bottom buttons follow the tab on show, so an answer for the other track must not touch
  // them. The red points below belong to the tabs themselves and are set whichever is open.
  if (type == checkIntype) {
    View().Show(P("BtnPanel/btn_Receive"), today && Is(today->status, CheckInStatu::CanCheckIn));
    View().Show(P("BtnPanel/img_CannotReceive"), today && Is(today->status, CheckInStatu::Received));
    View().Show(P("BtnPanel/btn_Repair"), type == kPaid ? PayCanRepair : FreeCanRepair);
    AdIsShow();
  }
  if (type == kFree) {
    View().Show(P("btn_Free/img_redPoint"), todayFreeData && Is(todayFreeData->status, CheckInStatu::CanCheckIn));
  } else {
    // The paid point also needs the purchase; the free one depends on the day's status alone.
    View().Show(P("btn_Pay/img_redPoint"),
                isPaid && todayPayData && Is(todayPayData->status, CheckInStatu::CanCheckIn));
  }
}

void UICheckInPresenter::AdIsShow() {
  CheckInControl& store = Store();
  const int adId = store.AdId();
  AdSystem& adverts = AdSystem::GetInstance();
  const Ptr<Player>& player = GameServer::GetInstance().player;
  // Double is offered only on the free tab, while today can still be taken, an advert is ready,
  // its daily plays allow another and none has been watched for today.
  const bool shown = adverts.AdIsReady(adId, true) && player->adProxy->CheckTodyPlayTimes(adId) &&
                     !store.Data().TodayIsWatchAd && checkIntype == kFree && todayFreeData &&
                     Is(todayFreeData->status, CheckInStatu::CanCheckIn);
  View().Show(P("BtnPanel/UIVideoButton"), shown);
  // Sent by each call that ends with the button shown, so an extra call to AdIsShow can mean an
  // extra display event.
  if (shown) adverts.NotifyBI(adId, eBI_AD_STEP::入口展示);
}

void UICheckInPresenter::IsShowBtnVideo(int adID) {
  // The message carries an advert id, and only the check-in's own one matters here.
  if (adID == Store().AdId()) AdIsShow();
}

void UICheckInPresenter::SetBuyBtn() {
  // buyPrice is 0 until a paid list sets it, so the button does not appear without a price.
  const bool shown = todayFreeData && checkIntype == kPaid && buyPrice != 0 && !isPaid;
  View().Show(P("BoyPanel/UIBuyButton"), shown);
  // Once the golden track is bought, both tabs say so: the free tab no longer offers to go golden.
  View().Show(P("BoyPanel/btn_FreePanel"), checkIntype == kFree && !isPaid);
  View().Show(P("BoyPanel/img_IsBuy"), isPaid);
  // No currency is known before the paid list arrives, so the button's face is left as it is.
  if (buyType == 0) return;
  View().Get<UIBuyButton>(P("BoyPanel/UIBuyButton"))->SetButton(PayType::DIAMOND, static_cast<float>(buyPrice));
}

void UICheckInPresenter::SetCloudTipsShow() {
  // The free tab may speak of its day at any time, the paid tab only once it is bought; both still
  // need today's entry.
  const bool shown = checkIntype == kFree || isPaid;
  const std::optional<CheckInItemData>& today = Today(checkIntype);
  View().Show(P("BoyPanel/img_Cloud"), shown && today.has_value());
  if (!shown || !today) return;
  if (Is(today->status, CheckInStatu::CanCheckIn)) {
    View().SetLocalized(P("BoyPanel/img_Cloud/text_cloudDesc"), "签到主界面生物立绘上方文字101");
  } else if (Is(today->status, CheckInStatu::Received)) {
    View().SetLocalized(P("BoyPanel/img_Cloud/text_cloudDesc"), "签到主界面生物立绘上方文字102");
  }
}

void UICheckInPresenter::StartCountdown() {
  // With no seconds left nothing is started, so OnCountdown's end-of-cycle step is not reached
  // from here.
  if (timeStamp <= 0) return;
  countdown.Start(0, 1000, timeStamp, {this, &UICheckInPresenter::OnCountdown});
}

void UICheckInPresenter::OnCountdown(int left) {
  if (left < 0) return;
  const std::string path = P("Bg_1/text_TimeTitle");
  // The largest unit that fits is shown, rounded down: 90000 seconds give 1 day, 86399 give 23
  // hours, and 59 stay 59 seconds.
  if (left >= 86400) return View().SetLocalized(path, "签到主界面奖励道具右上角文字101", left / 86400);
  if (left >= 3600) return View().SetLocalized(path, "签到主界面奖励道具右上角文字102", left / 3600);
  if (left >= 60) return View().SetLocalized(path, "签到主界面奖励道具右上角文字103", left / 60);
  if (left >= 1) return View().SetLocalized(path, "签到主界面奖励道具右上角文字104", left);
  View().SetLocalized(path, "购买工人过期文字");
  // Reached at exactly 0. From here RefuseRefreshed turns down taking, buying and repairing, and
  // closes the window at the first such tap.
  Store().isRefreshReward = true;
  UICommonTools::GetInstance().ShowCommonTips(Localize("本轮签到结束飘字101"));
}

// Taking today.

void UICheckInPresenter::OnBtnReceiveClick() {
  if (RefuseRefreshed()) return;
  // A copy, because the lists and today's entry may be replaced before the request is answered.
  const std::optional<CheckInItemData> today = Today(checkIntype);
  if (!today) return;
  if (today->items.size() > 1) {
    const Ptr<CheckInSelectedModel> model = Make<CheckInSelectedModel>();
    model->cometype = CheckInSelectedComeType::NormalCheckIn;
    model->dayNum = todayDayNum;
    model->dayId = today->day_id;
    model->rewardNum = today->can_pick_drop_num;
    model->drops = today->items;
    model->curVersion = version;
    model->type = checkIntype;
    model->curDayNum = todayDayNum;
    UIManager::GetInstance().Open(UIDefine::UICheckInSelectRewardView, model);
    return;
  }
  if (!IsCanClick) return;
  IsCanClick = false;
  // The tab can change before the answer comes, so the track is fixed now for the refresh and for
  // the doubling.
  const int type = checkIntype;
  Store().GetCheckInReward(today->day_num, today->day_id, version, type, today->items,
                           {this, [this, type, day = *today](bool success) {
                              OnReceiveSuccess(success, type, day, type == kFree && Store().Data().TodayIsWatchAd);
                            }});
}

void UICheckInPresenter::OnReceiveSuccess(bool success, int type, CheckInItemData today, bool doubled) {
  IsCanClick = true;
  if (!success) return;
  // An exception while the result is shown is logged and goes no further; the steps after the one
  // that threw are skipped.
  try {
    Store().SendCheckInBI(todayDayNum, type == kFree ? 1 : 6);
    const Vec3 from = View().GetStartPos(checkIntype, -1);
    RefreshCheckInView(CheckInSelectedComeType::NormalCheckIn, type);
    if (!today.items.empty()) CheckInControl::SendReward(today.items.front(), View().GetEndPos(), from, doubled);
  } catch (const std::exception& error) {
    Logger::LogError("OnReceiveSuccessLog ：：：   ", error.what());
  }
}

void UICheckInPresenter::OnBtnVideoClick() {
  if (RefuseRefreshed()) return;
  // The day is taken from the advert's callback, by the ordinary button path, where a free reward
  // is doubled if TodayIsWatchAd is set when the answer comes. AdIsShow then decides afresh
  // whether the offer stays.
  Store().PlayCheckInAd({this, [this] {
                           Store().SendCheckInBI(todayDayNum, 2);
                           OnBtnReceiveClick();
                           AdIsShow();
                         }});
}

// Tabs.

void UICheckInPresenter::ShowTrack(int type) {
  // Set first, because SetBtnShow, SetBuyBtn and SetCloudTipsShow below read it to know which tab
  // is open.
  checkIntype = type;
  const bool paid = type == kPaid;
  View().Show(P("btn_Free/img_IsChoose"), !paid);
  View().Show(P("btn_Free/img_IsNotChoose"), paid);
  View().Show(P("btn_Pay/img_IsChoose"), paid);
  View().Show(P("btn_Pay/img_IsNotChoose"), !paid);
  View().Show(P("Bg_1/FreeBg"), !paid);
  View().Show(P("Bg_1/FreeCheckInPanel"), !paid);
  View().Show(P("Bg_1/PayBg"), paid);
  View().Show(P("Bg_1/PayCheckInPanel"), paid);
  View().Show(P("Bg_1/text_LeftUpDesc"), !paid);
  View().Show(P("Bg_1/text_DownDesc"), paid);
  for (const char* button : {"BtnPanel/btn_Receive", "BtnPanel/img_CannotReceive", "BtnPanel/btn_Repair"}) {
    View().Hide(P(button));
  }
  SetBtnShow(type);
  SetBuyBtn();
  SetCloudTipsShow();
}

void UICheckInPresenter::OnBtnFreeClick() { ShowTrack(kFree); }

void UICheckInPresenter::OnBtnPayClick() {
  Notify(MSG_CHECKIN_REFRESHCHECKGATEREDPOINT);
  ShowTrack(kPaid);
  Store().SendCheckInBI(todayDayNum, 3);
}

// Makes the same switch as the paid tab, without its gate message and event.
void UICheckInPresenter::OnBtnGoBuyClick() { ShowTrack(kPaid); }

void UICheckInPresenter::OnBtnCloseClick() { UIManager::GetInstance().Close(UIDefine::UICheckInView); }

// Buying the paid track. What the answer settles is taken when the request goes, so that a window closed meanwhile
// still charges and pays what was bought.
void UICheckInPresenter::OnBtnBuyClick() {
  if (RefuseRefreshed()) return;
  // Short of currency, the player gets the tip, and the pass decides the rest: with VIP the window
  // closes, with a pass but no VIP the pass message goes out carrying a callback that closes this
  // window, and without a pass nothing more happens.
  if (Owned(buyType) < buyPrice) {
    UICommonTools::GetInstance().ShowCommonTips(Localize("付费签到金券不足飘字"));
    const Ptr<WarnetPassavant>& pass = GameServer::GetInstance().warnetPassavant;
    if (pass && pass->IsVip()) return OnBtnCloseClick();
    // The pass is offered only to a player who has one: one not yet opened to the player would answer that no season
    // runs, beside the shortfall's own word.
    if (!pass || !pass->HasPass()) return;
    Notify(MSG_PASS_CLICK_GET_BUTTON, Action<>{this, &UICheckInPresenter::OnBtnCloseClick});
    return;
  }
  if (!IsCanClick) return;
  IsCanClick = false;
  Store().Paid(
      {.price = buyPrice, .priceType = buyType, .cycle = version, .today = todayDayNum, .days = list_payData},
      {this, [this, price = buyPrice, priceType = buyType, paidList = list_payData, cycle = version,
              today = todayDayNum](bool success) { OnPaid(success, price, priceType, paidList, cycle, today); }});
}

// Charges first, then asks for today and for the earlier days in two separate requests, each paid
// out on its own answer, so that one failing does not hold back the other. The arguments are what
// stood at the tap; the members may have changed since.
void UICheckInPresenter::OnPaid(bool success, int price, int priceType, std::vector<CheckInItemData> paidList,
                                int64_t cycle, int today) {
  IsCanClick = true;
  if (!success) return;
  CheckInControl& store = Store();
  store.SendCheckInBI(today, 5);
  CoinHelper::OperationNumber(priceType, price, MonitorOperation::Minus, BI::ObtainPath::空);
  // Relies on the list running in day order, with day 1 at index 0. With today 5, indexes 0 to 3
  // are marked, which are days 1 to 4; with today 1 none is. RefreshCheckInView later turns this
  // status into Received once the days are made up.
  for (int i = 0; i + 2 <= today && i < static_cast<int>(paidList.size()); ++i) {
    paidList[i].status = static_cast<int>(CheckInStatu::Retroactive);
  }
  // Being open is not enough: a window reopened meanwhile may show another cycle, whose list must
  // not be overwritten.
  const bool windowOpen = View().IsOpen() && version == cycle;
  if (windowOpen) {
    list_payData = paidList;
    isPaid = true;
    // The grid shows the track bought at once: no day keeps its lock beside the bought mark while the days it pays
    // for are on their way.
    RefreshItems(kPaid);
  }
  std::vector<CheckInRewardItemData> earlier;
  std::optional<CheckInItemData> todays;
  for (const CheckInItemData& day : paidList) {
    // Today and the earlier days are split because they go out in different requests; days after
    // today go into neither.
    if (day.day_num == today) todays = day;
    if (day.day_num < today) earlier.emplace_back(day.day_num, day.day_id, day.items, 1);
  }
  // Each day pays its first item, flying from its cell, or from the middle of the screen once the window has gone.
  const auto startOf = [this](int index) { return View().IsOpen() ? View().GetStartPos(kPaid, index) : Vec3(0); };
  // Worked out when an answer comes and not now, since the window may close in between.
  const auto endPos = [this] { return View().IsOpen() ? View().GetEndPos() : Vec3(0); };
  if (todays) {
    store.GetCheckInReward(todays->day_num, todays->day_id, cycle, kPaid, todays->items,
                           {this, [this, day = *todays, startOf, endPos](bool received) {
                              if (!received || day.items.empty()) return;
                              if (View().IsOpen()) RefreshCheckInView(CheckInSelectedComeType::NormalCheckIn, kPaid);
                              CheckInControl::SendReward(day.items.front(), endPos(), startOf(-1), false);
                            }});
  }
  // Hands the days over explicitly, where the make-up popup passes no days but a price. The
  // track's price has already been charged above.
  store.CheckinMissing(cycle, kPaid,
                       {this,
                        [this, earlier, startOf, endPos](bool madeUp) {
                          if (!madeUp) return;
                          for (const CheckInRewardItemData& day : earlier) {
                            if (!day.items.empty()) {
                              // Day 3 starts from index 2, its cell in the paid track.
                              CheckInControl::SendReward(day.items.front(), endPos(), startOf(day.day_num - 1), false);
                            }
                          }
                          if (View().IsOpen()) RefreshCheckInView(CheckInSelectedComeType::MissingCheckIn, kPaid);
                        }},
                       earlier);
  // Shows the purchase without waiting for the two answers, which refresh the window again on
  // success.
  if (windowOpen) {
    SetBtnShow(kPaid);
    SetBuyBtn();
    SetCloudTipsShow();
  }
}

// Making up missed days.

void UICheckInPresenter::OnBtnRepairClick() {
  if (!IsCanClick) return;
  if (RefuseRefreshed()) return;
  ListMissing(checkIntype);
}

void UICheckInPresenter::ListMissing(int type) {
  IsCanClick = false;
  Store().ShowCheckInMissing(version, type,
                             {this, [this, type](std::optional<ShowCheckInMissingItemResultData> result) {
                                // Freed before the result is examined, since OnMissingListed
                                // returns early when there is none.
                                IsCanClick = true;
                                OnMissingListed(std::move(result), type);
                              }});
}

void UICheckInPresenter::OpenMissingRewardView() {
  CheckInControl& store = Store();
  // The automatic prompt needs both lists, an automatic opening, and no prompt already asked in
  // this opening or recorded in the store.
  if (store.IsOpenMessingRewardView || missingAsked || !FreeIsSuccess || !PayIsSuccess || !IsAutomatic) return;
  int type = -1;
  // One track for each prompt, the free one first. If both have missed days, the paid ones are
  // left to the repair button of their tab.
  if (FreeCanRepair) {
    type = kFree;
  } else if (PayCanRepair) {
    type = kPaid;
  }
  if (type == -1) return;
  // Lists asked again while the prompt's answer is on its way do not ask a second time.
  missingAsked = true;
  store.ShowCheckInMissing(version, type, {this, [this, type](std::optional<ShowCheckInMissingItemResultData> result) {
                                             // Set on any answer, one without a result included,
                                             // so that a failure is not followed by another
                                             // automatic prompt.
                                             Store().IsOpenMessingRewardView = true;
                                             OnMissingListed(std::move(result), type);
                                           }});
}

void UICheckInPresenter::OnMissingListed(std::optional<ShowCheckInMissingItemResultData> result, int type) {
  if (!result) return;
  // Kept in members because the popups may open later, from Update or from a message, when the
  // result is gone.
  missingType = type;
  payType = result->money_type;
  sumPrice = result->price;
  CheckInControl& store = Store();
  for (const CheckInRewardItemData& day : result->cant_select_items) {
    // Days without a choice go straight into the make-up data; the others join them one by one as
    // the player picks.
    store.AddCheckInMissingData(day.day_num, day.day_id, day.items, day.can_pick_drop_num);
  }
  datas.clear();
  for (const CheckInRewardItemData& day : result->can_select_items) datas.push_back(day);
  if (datas.empty()) return OpenMissingPopup();
  // Only raises the flag; the next Update opens the first choice popup.
  StartChinkInMissing = true;
}

void UICheckInPresenter::OpenMissingPopup() {
  const Ptr<CheckInMissingRewardModel> model = Make<CheckInMissingRewardModel>();
  model->priceType = payType;
  model->price = sumPrice;
  model->curVersion = version;
  model->type = missingType;
  UIManager::GetInstance().Open(UIDefine::UICheckInMissingRewardView, model);
}

// Opens one choice at a time. With two days queued, the first opens and leaves one waiting; its
// completion finds the queue filled and does nothing, and the second opens once the first popup
// has closed. The second completion finds the queue empty and brings up the make-up popup.
void UICheckInPresenter::UpDataCheckMissing() {
  if (!StartChinkInMissing || datas.empty()) return;
  if (UIManager::GetInstance().PanelIsOpen(UIDefine::UICheckInSelectRewardView)) return;
  // Copied before pop_front, which destroys the element that a reference would point to.
  const CheckInRewardItemData day = datas.front();
  datas.pop_front();
  const Ptr<CheckInSelectedModel> model = Make<CheckInSelectedModel>();
  model->cometype = CheckInSelectedComeType::MissingCheckIn;
  model->dayNum = day.day_num;
  model->dayId = day.day_id;
  model->drops = day.items;
  model->rewardNum = day.can_pick_drop_num;
  model->curVersion = version;
  model->type = missingType;
  // Differs from dayNum for a missed day, so the popup leaves the reward names out.
  model->curDayNum = todayDayNum;
  UIManager::GetInstance().Open(UIDefine::UICheckInSelectRewardView, model);
  if (datas.empty()) StartChinkInMissing = false;
}

void UICheckInPresenter::OnSelecteMissingRewardComplete() {
  if (datas.empty()) OpenMissingPopup();
}

// Drops the choices still to be made, so that Update opens no further popup. The store's make-up
// data is not touched here.
void UICheckInPresenter::TerminateCheckInMissing() {
  StartChinkInMissing = false;
  datas.clear();
}

// Applies a confirmed check-in to the lists held here instead of asking for them again. A normal
// one marks today as Received, a make-up marks each Retroactive day of the track; RefreshItems
// then works out the repair flag anew, and SetBtnShow hides the repair button when no missed day
// is left.
void UICheckInPresenter::RefreshCheckInView(CheckInSelectedComeType comeType, int type) {
  if (type == kFree || type == kPaid) {
    std::vector<CheckInItemData>& days = type == kPaid ? list_payData : list_freeData;
    std::optional<CheckInItemData>& today = type == kPaid ? todayPayData : todayFreeData;
    for (CheckInItemData& day : days) {
      const bool taken = comeType == CheckInSelectedComeType::NormalCheckIn ? day.day_num == todayDayNum
                                                                            : Is(day.status, CheckInStatu::Retroactive);
      if (taken) day.status = static_cast<int>(CheckInStatu::Received);
    }
    if (today && comeType == CheckInSelectedComeType::NormalCheckIn) {
      today->status = static_cast<int>(CheckInStatu::Received);
    }
    RefreshItems(type);
    SetBtnShow(type);
  }
  SetCloudTipsShow();
}

// The names must be the ones passed to Open, Close and GetPanelView, and the registration has to
// come before the first of those calls.
void RegisterCheckInMailViews(UIManager& views) {
  views.Register<UICheckInView>(UIDefine::UICheckInView);
  views.Register<UICheckInSelectRewardView>(UIDefine::UICheckInSelectRewardView);
  views.Register<UICheckInMissingRewardView>(UIDefine::UICheckInMissingRewardView);
  views.Register<UIMailView>(UIDefine::UIMailView);
  views.Register<UIMailRewardView>(UIDefine::UIMailRewardView);
}

}  // namespace fern
