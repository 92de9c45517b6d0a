/*
 * Runs the activity level's discount shop: it times when the window opens by itself, shows the
 * first pack that can still be bought, sells it and delivers its goods. The presenter listens from
 * attaching to detaching, so openings are timed and questions from elsewhere answered while the
 * window is closed; the view receives the day's countdown only while it is open. Entering an
 * activity starts the wait, leaving it stores the time spent, and the end of a wait opens the
 * window and starts the next one. A purchase counts the pack, sends its goods, saves, and reports
 * the sale. The button's control follows the same messages to show or hide its button.
 */
#include "packs/views/ui_discount_shop_view.h"

#include <algorithm>

#include "activitylevel/messages.h"
#include "ads_analytics/obtain_path.h"
#include "base/format.h"
#include "base/text.h"
#include "checkin_mail/mail_post_controller.h"
#include "checkin_mail/mail_post_data.h"
#include "config/localization.h"
#include "config/table_row.h"
#include "core/game_constants.h"
#include "core/game_server.h"
#include "core/time/realtime.h"
#include "core/time/scheduler.h"
#include "core/time/time_helper.h"
#include "merge/drops/drop_entity_data.h"
#include "merge/drops/messages.h"
#include "packs/activity_shop_messages.h"
#include "packs/messages.h"
#include "packs/views/activity_shop_purchase.h"
#include "platform/scene/node.h"
#include "shop/grant_save.h"
#include "ui/core/ui_define.h"
#include "ui/core/ui_manager.h"
#include "ui/widgets/quality_system.h"
#include "ui/widgets/ui_buy_button.h"
#include "ui/widgets/ui_common_tools.h"

namespace fern {

namespace {

// A slot with this target is mailed to the homeland, and the same number is the level given to the
// mail call. Any other target means the activity's map.
constexpr int kHomeland = 9999;
constexpr int kSourceBuy = 1;

// Can be null, so each caller checks it before use.
ActivityShopProxy* Store() { return ActivityShopProxy::Current(); }

}  // namespace

// A goods card.

void UIDiscountShopItemView_1::Refresh(const UIDiscountShopTableData& pack, int index) {
  // The index is not checked here; RefreshShow only passes indexes below the pack's slot count.
  const UIDiscountShopItemTableData& slot = pack.discountShopItemTableDatas[index];
  m_go.SetItem("img_Frame/img_Icon", slot.spriteID);
  m_go.SetText("img_Frame/text_Count", Format("x{0}", slot.quantity));
  QualitySystem& quality = QualitySystem::GetInstance();
  m_go.SetText("img_Frame/text_Name", Localize(quality.GetSpriteNameKey(slot.spriteID)));
  m_go.SetText("img_Frame/img_LvBg/text_Lv", Format("Lv.{0}", quality.GetSpriteLv(slot.spriteID)));
  m_go.SetText("text_ToLevel",
               Localize(slot.target == kHomeland ? pack.targetNameKey_2_homeland : pack.targetNameKey_1_activity));
  m_go.Show("btn_Tips", slot.haveTips);
  // Cards are reused from pack to pack, so an opened tip is closed at each refresh.
  m_go.Show("trans_Tips", false);
  if (slot.haveTips) m_go.SetText("trans_Tips/text_Desc", GetDropArticleNameString(slot.spriteID));
  // Needed because cards are cloned from a template that OnLoaded hides, and because RefreshShow
  // may have hidden this card for a shorter pack.
  m_go.Root()->SetActive(true);
}

std::string UIDiscountShopItemView_1::GetDropArticleNameString(int tableId) {
  // The two defaults differ on purpose of the comparison below: an article without a drop id gives
  // -1 and a drop row without one gives -2, so the two never match each other.
  const int drop = TableRow("table_article", tableId).Int("TreasureDropId1", -1);
  std::vector<int> ids;
  for (const TableRow& row : TableRow::All("table_drop")) {
    if (row.Int("DropId", -2) == drop && std::ranges::find(ids, row.Id()) == ids.end()) ids.push_back(row.Id());
  }
  std::string text;
  for (size_t i = 0; i < ids.size(); ++i) {
    const std::optional<int> article = TryParseInt(TableRow("table_drop", ids[i]).Get("ArticleId"));
    if (article && *article != -1) text += Localize(QualitySystem::GetInstance().GetSpriteNameKey(*article));
    // The break goes between rows and not after the last: two rows naming A and B give "A<br>B".
    if (i + 1 < ids.size()) text += "<br>";
  }
  return text;
}

// The presenter, made when the window is registered: it times the openings and answers the purchase flow from then on.

void UIDiscountShopPresenter_1::AttachView(UIBaseView& view) {
  UIBasePresenter::AttachView(view);
  // Kept in listeners and not in subscriptions: hiding the window clears subscriptions through
  // Release, and these must outlive that.
  listeners.Add(MSG_ACTIVITY_ENTER, {this, &UIDiscountShopPresenter_1::StartTheTimer});
  listeners.Add(MSG_ACTIVITY_EXIT, {this, &UIDiscountShopPresenter_1::EndTheTimer});
  listeners.Add(MSG_ACTIVITYSHOP_DISCOUNTGOODS_BUYTIMES_CHANGED, {this, &UIDiscountShopPresenter_1::BuyTimesChanged});
  listeners.Add(MSG_ACTIVITYSHOP_DISCOUNTSHOP_GETDATA, {this, &UIDiscountShopPresenter_1::HandDiscountShopGoodsCB});
  listeners.Add(MSG_ACTIVITYSHOP_DISCOUNTSHOP_ASKBTNSHOWORNOT, {this, [this](const Action<bool>& answer) {
                                                                  if (answer) answer(DiscountShopIsOpen());
                                                                }});
}

void UIDiscountShopPresenter_1::DetachView(UIBaseView& view) {
  UIBasePresenter::DetachView(view);
  listeners.Clear();
  // A positive id is a wait still running; -1 means none. Left running, it would call a presenter
  // that no longer has its view.
  if (m_SchedulerID > 0) Scheduler::GetInstance().Unschedule(m_SchedulerID);
  m_SchedulerID = -1;
}

UIDiscountShopData& UIDiscountShopPresenter_1::Table() {
  // Reads of the table go through this method, so that Init has been called before any row is
  // looked up.
  table.Init();
  return table;
}

bool UIDiscountShopPresenter_1::DiscountShopIsOpen() {
  return !Table().GetDiscountShopTableDatasOfCanBuy_By_ActivityID(ActivityID).empty();
}

void UIDiscountShopPresenter_1::RequestData() {
  Table();
  RefreshContent();
  if (const Ptr<Realtime>& clock = GameServer::GetInstance().realtime) clock->RequestServerTime();
  Notify(MSG_ACTIVITYSHOP_DISCOUNTSHOP_SHOWBTN, DiscountShopIsOpen());
  // Added to subscriptions, which Release clears on hiding, so the countdown reaches the view only
  // while the window is open.
  subscriptions.Add(MSG_ACTIVITYSHOP_DISCOUNTSHOP_RESET_TIMER, {&View(), &UIDiscountShopView_1::ResetBuyTimesCallback});
}

void UIDiscountShopPresenter_1::RefreshContent() {
  const std::vector<UIDiscountShopTableData> open = Table().GetDiscountShopTableDatasOfCanBuy_By_ActivityID(ActivityID);
  if (!open.empty()) {
    // A copy, since the list is local to this call. It is also what Shown() returns and what a tap
    // on the buy button sells.
    m_firstTabledata = open.front();
    View().RefreshShow(*m_firstTabledata);
    return;
  }
  // Nothing is left to buy: the pack is forgotten, so a tap can sell nothing, the next timed
  // opening is cancelled, and an open window closes.
  m_firstTabledata.reset();
  if (m_SchedulerID > 0) Scheduler::GetInstance().Unschedule(m_SchedulerID);
  m_SchedulerID = -1;
  if (View().IsOpen()) UIManager::GetInstance().Close(UIDefine::UIDiscountShopView);
}

void UIDiscountShopPresenter_1::BuyTimesChanged() {
  // A closed window needs no redraw, but the button on the main screen must still learn whether
  // anything is left.
  if (View().IsOpen()) RefreshContent();
  Notify(MSG_ACTIVITYSHOP_DISCOUNTSHOP_SHOWBTN, DiscountShopIsOpen());
}

void UIDiscountShopPresenter_1::HandDiscountShopGoodsCB(int goodsID, int activityID,
                                                        const Action<const ActivityDiscountShopGoodsData*>& cb) {
  if (!cb) return;
  const UIDiscountShopTableData* row = Table().GetDiscountShopTableData_By_GoodsID(goodsID, activityID);
  // An unknown goods id is answered with null, so the callback runs either way and has to check.
  if (!row) return cb(nullptr);
  // The answer is a member, so the pointer handed to the callback does not point at a local. The
  // next request overwrites it, so a receiver should copy what it wants to keep.
  answer = {.goodsID = row->goodsID, .items = {}};
  for (const UIDiscountShopItemTableData& slot : row->discountShopItemTableDatas)
    answer.items.push_back(
        {.type = slot.type, .spriteID = slot.spriteID, .quantity = slot.quantity, .target = slot.target});
  cb(&answer);
}

void UIDiscountShopPresenter_1::StartTheTimer(int activityId) {
  // Zero means "the same activity as before"; ScheduleCallback passes it to queue the next
  // opening.
  if (activityId != 0) ActivityID = activityId;
  if (!DiscountShopIsOpen()) return;
  ActivityShopProxy* store = Store();
  if (!store) return;
  const int64_t elapsed = store->GetDiscountShopData(ActivityID).enterActivityLevelTotleTime;
  const int shown = store->GetShowTimes(ActivityID);
  const std::vector<UIDiscountShopTableData>& rows = Table().GetDiscountShopTableDatas_By_ActivityID(ActivityID);
  // The show times are read from the activity's first row, and the number of openings so far is
  // the index of the next. With two show times and two openings made, no more follow.
  if (rows.empty() || shown >= static_cast<int>(rows.front().showTimes.size())) return;
  m_showTime = rows.front().showTimes[shown];
  // A negative show time, or one already passed, starts no wait.
  if (m_showTime < 0 || elapsed >= m_showTime) return;
  m_Count = 0;
  // Time already spent counts, also from earlier visits. With show times 300 and 900, no opening
  // yet and 120 elapsed, the wait is 300 - 120 = 180.
  m_timeOff = static_cast<int>(m_showTime - elapsed);
  m_SchedulerID = Scheduler::GetInstance().Schedule(
      0, 1000, m_timeOff, {this, &UIDiscountShopPresenter_1::ScheduleCallback}, TimeType::LocalTimeIngorePause);
}

void UIDiscountShopPresenter_1::ScheduleCallback(int count) {
  // The count runs down, and a count other than zero is only noted: EndTheTimer needs what is left
  // to work out the time spent.
  if (count != 0) {
    m_Count = count;
    return;
  }
  // Cleared before the window opens, because RefreshContent unschedules a positive id and this
  // wait is already over.
  m_SchedulerID = -1;
  UIManager::GetInstance().Open(UIDefine::UIDiscountShopView);
  if (ActivityShopProxy* store = Store()) {
    store->ShowOnceTime(ActivityID);
    // The elapsed time is set to the show time just reached, and the opening is counted, before
    // StartTheTimer reads both. After the opening at 300, the next wait towards 900 is 600.
    store->SetDiscountTimeElapsed(ActivityID, m_showTime);
  }
  StartTheTimer(0);
}

void UIDiscountShopPresenter_1::EndTheTimer() {
  // No wait is running, so m_showTime and m_Count say nothing about this visit and the stored time
  // stays as it is.
  if (m_SchedulerID == -1) return;
  // Show time less what is left is the time spent so far: leaving with 100 left before 300 stores
  // 200, and the next visit waits the remaining 100.
  if (ActivityShopProxy* store = Store()) store->SetDiscountTimeElapsed(ActivityID, m_showTime - m_Count);
  Scheduler::GetInstance().Unschedule(m_SchedulerID);
  m_SchedulerID = -1;
}

void UIDiscountShopPresenter_1::OnClickBuyBtn() {
  if (!m_firstTabledata) return;
  if (!ActivityShopPurchase::ClockTrusted()) return UICommonTools::GetInstance().ShowNeedConnectNetTips();
  // The pack shown at the tap is the one paid for and counted: buying it refreshes the window to the next.
  const UIDiscountShopTableData pack = *m_firstTabledata;
  // A free pack skips the payment and is granted at once, reported with the amount 0.
  if (pack.payType == PayType::FREE) {
    SendArticle(pack);
    NotifyBI(pack, 0);
    return;
  }
  // Goods are sent only from the callback, which receives the price paid. It captures its own copy
  // of the pack, so it depends neither on this call's locals nor on the pack shown by then.
  ActivityShopPurchase::Pay({.payType = pack.payType,
                             .price = pack.price,
                             .appleStoreID = pack.appleStoreID,
                             .obtainPath = BI::ObtainPath::活动商店1,
                             .confirmGoodsName = Localize(pack.packNameKey)},
                            {this, [this, pack](float price) {
                               SendArticle(pack);
                               NotifyBI(pack, price);
                             }});
}

// Counted first, then the homeland's goods go to its mailbox and the rest drop on the activity's map.
void UIDiscountShopPresenter_1::SendArticle(const UIDiscountShopTableData& pack) {
  // A changed count can replace m_firstTabledata through RefreshContent, so the pack passed in
  // must not be a reference to that member. OnClickBuyBtn passes its own copy.
  if (ActivityShopProxy* store = Store()) store->DiscountBuyOnceTime(ActivityID, pack.goodsID);
  const Ptr<MailPostController>& mail = GameServer::GetInstance().mailPost;
  for (const UIDiscountShopItemTableData& slot : pack.discountShopItemTableDatas) {
    if (slot.target == kHomeland) {
      if (!mail) continue;
      const std::string bundle = MailPostData::GetMailBundleID();
      // One call for each unit: a quantity of 3 makes three calls.
      for (int i = 0; i < slot.quantity; ++i) mail->SendMailByArticle(kHomeland, slot.spriteID, bundle, 1);
      continue;
    }
    DropEntityData drop(-1, kSourceBuy, Cell(0), -1, -1);
    // Type 1 drops as an article and every other type as a creature. A slot is one drop carrying
    // its whole quantity.
    drop.DropItem(slot.type == 1 ? GameConstants::GAMEOBJECT_SPRITE_ARTICLE : GameConstants::GAMEOBJECT_SPRITE_BIOLOGY,
                  slot.spriteID, slot.quantity);
    Notify(MSG_DROP_ITEM_EVENT, drop);
  }
  // What was paid, the count that says the pack was bought and its goods, on the map or in the homeland's mailbox,
  // reach the disk together.
  SaveTablesNow({GameConstants::STORAGE_TABLE_ACTIVITY_SHOP, GameConstants::STORAGE_TABLE_MAIL}, true);
  // The window may show the same pack again, the day's second: the player is told that this one was bought, and
  // where its goods went.
  const bool mailed = std::ranges::any_of(pack.discountShopItemTableDatas, [](const UIDiscountShopItemTableData& slot) {
    return slot.target == kHomeland;
  });
  // One mailed slot is enough for the mailbox text: a pack with two goods for the map and one for
  // the homeland uses it too.
  UICommonTools::GetInstance().ShowCommonTips(Localize(mailed ? "活动折扣商店购买成功邮箱" : "活动折扣商店购买成功"));
}

void UIDiscountShopPresenter_1::NotifyBI(const UIDiscountShopTableData& pack, float amount) {
  // Called after SendArticle, so the number of purchases is read once this one has been counted.
  // Without a store it is reported as 0.
  ActivityShopProxy* store = Store();
  ActivityShopPurchase::SendStoreEvent(pack.goodsID, pack.packNameKey, amount, pack.payType,
                                       store ? store->GetDiscountBuyTimes(ActivityID, pack.goodsID) : 0);
}

// The window.

void UIDiscountShopView_1::OnCtor() { presenter = MakePresenter<UIDiscountShopPresenter_1>(); }

void UIDiscountShopView_1::OnLoaded() {
  OnClick("Panel/UIBuyButton", {presenter.Get(), &UIDiscountShopPresenter_1::OnClickBuyBtn});
  OnClick("Panel/btn_Close", {this, [] { UIManager::GetInstance().Close(UIDefine::UIDiscountShopView); }});
  // The item node is only a template: it stays hidden and RefreshShow clones it for each card.
  Show("Panel/Item", false);
}

void UIDiscountShopView_1::RefreshLocalization() {
  SetLocalized("Panel/Ornament/img_4/img_9/text_Title", "活动折扣商店标题100");
  // There is no pack before the first data or once everything is sold, and then only the title is
  // set.
  if (presenter->Shown()) RefreshShow(*presenter->Shown());
}

void UIDiscountShopView_1::OnOpen(const Ptr<IUIModel>&) {
  ActivityShopPurchase::CloseTheOthers(UIDefine::UIDiscountShopView);
  // Comes last, as it may close this window again at once when no pack can be bought.
  presenter->RequestData();
}

// Ends only what belongs to an open window. The presenter's listeners and a running wait go on, so
// the window can still open by itself later.
void UIDiscountShopView_1::OnHide() { presenter->Release(); }

void UIDiscountShopView_1::RefreshShow(const UIDiscountShopTableData& pack) {
  SetText("Panel/Ornament/img_4/OffsetPart/img_10/text_Offset", Localize(pack.packDiscountKey));
  if (const Ref<platform::Node> node = TryChild("Panel/UIBuyButton")) {
    if (const Ref<UIBuyButton> button = node->GetComponent<UIBuyButton>()) button->SetButton(pack.payType, pack.price);
  }
  const Ref<platform::Node> content = TryChild("Panel/Content");
  const Ref<platform::Node> card = TryChild("Panel/Item");
  if (!content || !card) return;
  const size_t slots = pack.discountShopItemTableDatas.size();
  // Cards are only ever added: after a pack of three slots, a pack of five clones two more and
  // reuses the first three.
  while (items.size() < slots) {
    const Ref<platform::Node> copy = card->Clone(content);
    // The name comes from the goods the card is first made for and is not changed when the card is
    // reused, so it does not identify what the card shows now.
    copy->SetName(ToText(pack.discountShopItemTableDatas[items.size()].spriteID));
    items.emplace_back(UIElement(copy));
  }
  for (size_t i = 0; i < slots; ++i) items[i].Refresh(pack, static_cast<int>(i));
  const std::vector<Ref<platform::Node>> children = content->ChildList();
  // Hides cards left over from a longer pack. This takes the content's children to be the cards in
  // the order they were cloned, so another node placed there would shift the count.
  for (size_t i = slots; i < children.size(); ++i) children[i]->SetActive(false);
}

void UIDiscountShopView_1::ResetBuyTimesCallback(int seconds) {
  SetText("Panel/CountDownPart/text_Timer", TimeHelper::FormatTime(TimeHelper::TimeFomatTypeEnum::HAVE_HOUR, seconds));
  // The bar is the share of a day still left, a day being 86400 seconds: 21600 seconds give 0.25.
  SetProgress("Panel/CountDownPart/slider_Timer", static_cast<float>(seconds) / 86400.0f);
}

// The button's control.

void UIDiscountShopControl::Init(const UIElement& screen, std::string_view button) {
  m_screen = screen;
  // The button is kept by its path and looked up at each change, so no node is held here.
  m_goDiscountShopBtn = std::string(button);
  subscriptions.Add(MSG_ACTIVITYSHOP_DISCOUNTSHOP_SHOWBTN, {this, &UIDiscountShopControl::ShowBtnOrNot});
}

void UIDiscountShopControl::RequireBtnShowOrNot() {
  // The presenter answers by calling the action with DiscountShopIsOpen(), so the button can be
  // set right without waiting for the next change.
  Notify(MSG_ACTIVITYSHOP_DISCOUNTSHOP_ASKBTNSHOWORNOT, Action<bool>{this, &UIDiscountShopControl::ShowBtnOrNot});
}

void UIDiscountShopControl::ShowBtnOrNot(bool isShow) {
  const Ref<platform::Node> button = m_screen.TryChild(m_goDiscountShopBtn);
  // A missing button is passed over, and a button already in the wanted state is not set again.
  if (button && button->ActiveSelf() != isShow) button->SetActive(isShow);
}

}  // namespace fern
