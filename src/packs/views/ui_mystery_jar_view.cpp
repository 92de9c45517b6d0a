/*
 * Draws the mystery jar window's four cards, sells or gives away their jars, and opens the window
 * by itself once a jar's show time has run out. The presenter picks the activity and hands its
 * table rows to the cards; a card redraws itself, handles its own buttons and books a take in a
 * fixed order: count, points, drop, then save. ActivityID_MysteryJar is shared by presenter and
 * cards and names the activity whose timer, purchases and cooldowns are meant. It follows the
 * current activity unless the homeland button has set its own through the start message, which
 * m_specialMysteryJar records.
 */
#include "packs/views/ui_mystery_jar_view.h"

#include <algorithm>

#include "activities/operational_activities.h"
#include "activitylevel/messages.h"
#include "ads_analytics/obtain_path.h"
#include "base/format.h"
#include "base/parse.h"
#include "base/text.h"
#include "config/localization.h"
#include "config/table_row.h"
#include "core/game_constants.h"
#include "core/game_server.h"
#include "core/states/game_control.h"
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
#include "ui/widgets/ui_buy_button.h"
#include "ui/widgets/ui_common_tools.h"

namespace fern {

namespace {

constexpr int kActivityState = 9;
constexpr int kSourceBuy = 1;  // what the shop hands out

ActivityShopProxy* Store() { return ActivityShopProxy::Current(); }

// The points that the card shows ("+30"), which the jar adds to its activity beside its article.
int JarPoints(const UIMysteryJarTableData& row) { return std::max(0, TryParseInt(row.scoreNum).value_or(0)); }

int64_t ServerSeconds() {
  const Ptr<Realtime>& clock = GameServer::GetInstance().realtime;
  return (clock ? clock->GetCurrentTime() : TimeHelper::GetTimeStamp(true)) / 1000;
}

}  // namespace

// The card.

void UIMysteryJarItemView::Init(const UIElement& go) {
  // The guard keeps a second call from binding the clicks and the cooldown message again.
  if (m_alreadyInit) return;
  m_alreadyInit = true;
  m_go = go;
  m_go.OnClick("img_FrontSide/UIBuyButton", {this, &UIMysteryJarItemView::OnBuyBtnClick});
  m_go.OnClick("img_FrontSide/btn_Msg", {this, &UIMysteryJarItemView::OnMsgBtnClick});
  m_go.OnClick("img_BackSide", {this, &UIMysteryJarItemView::OnBackSideBtnClick});
  subscriptions.Add(MSG_ACTIVITYSHOP_MYSTERYJAR_FREECD, {this, &UIMysteryJarItemView::OnFreeCDCallback});
}

// Starts from the row's pay type, which RequestFreeCDStatus may turn into FREE before the sides
// are drawn. The front is turned up, so a card left flipped comes back face first. A card that
// never went through Init is skipped.
void UIMysteryJarItemView::Refresh(const UIMysteryJarTableData& row) {
  if (!m_alreadyInit) return;
  m_data = row;
  m_CurrentPayType = row.payType;
  m_go.Show("img_FrontSide", true);
  m_go.Show("img_BackSide", false);
  m_allowFlipPanel = true;
  RequestFreeCDStatus();
  RefreshFrontSide();
  RefreshBackSide();
  RefreshLocalization();
  m_go.Show("img_FrontSide/img_Icon/effect", true);
  RefreshScoreIcon();
}

// A jar that isn't cooling down is offered as FREE; without a store it counts as cooling, so the
// row's own pay type stays.
void UIMysteryJarItemView::RequestFreeCDStatus() {
  if (!m_data) return;
  ActivityShopProxy* store = Store();
  const bool cooling = !store || store->GetBagIsInFreeCD(m_data->bagID);
  m_CurrentPayType = cooling ? m_data->payType : PayType::FREE;
  RefreshBuyBtn();
}

void UIMysteryJarItemView::RefreshBuyBtn() {
  if (!m_data) return;
  if (const Ref<platform::Node> node = m_go.TryChild("img_FrontSide/UIBuyButton")) {
    if (const Ref<UIBuyButton> button = node->GetComponent<UIBuyButton>()) {
      button->SetButton(m_CurrentPayType, m_data->price);
    }
  }
  if (m_CurrentPayType == PayType::FREE) m_go.SetText("img_FrontSide/text_FreeCD", "");
}

// The cards share this message, so the bag id picks the one concerned. At 90 seconds the card
// shows the time and the row's pay type; at 0 the text is blank and the jar turns FREE.
void UIMysteryJarItemView::OnFreeCDCallback(int bagId, int seconds) {
  if (!m_data || bagId != m_data->bagID) return;
  SetFreeCD(seconds);
  m_CurrentPayType = seconds > 0 ? m_data->payType : PayType::FREE;
  RefreshBuyBtn();
}

void UIMysteryJarItemView::SetFreeCD(int seconds) {
  if (!m_data) return;
  if (seconds == 0) return m_go.SetText("img_FrontSide/text_FreeCD", "");
  const std::string time =
      Format(" <color=#D0603E>{0}</color>", TimeHelper::FormatTime(TimeHelper::TimeFomatTypeEnum::HAVE_HOUR, seconds));
  m_go.SetText("img_FrontSide/text_FreeCD", Localize(m_data->TipTextKey_3, time));
}

void UIMysteryJarItemView::RefreshFrontSide() {
  m_go.SetText("img_FrontSide/ScorePart/text_Num", m_data->scoreNum);
  RefreshRewardItem("img_FrontSide/PossibleRewardPart/Item_0", m_data->previewRewardArray[0].ID);
  RefreshRewardItem("img_FrontSide/PossibleRewardPart/Item_1", m_data->previewRewardArray[1].ID);
  RefreshBuyBtn();
  m_go.Show("img_FrontSide/text_FreeCD", m_data->freeCD > 0);
}

// Refresh calls RefreshLocalization after this, so text_Tips ends up with TipTextKey_4 rather than
// the TipTextKey_1 set here.
void UIMysteryJarItemView::RefreshBackSide() {
  m_go.SetText("img_BackSide/ScorePart/text_Num", m_data->scoreNum);
  m_go.SetText("img_BackSide/text_Tips", Localize(m_data->TipTextKey_1));
  RefreshRewardItem("img_BackSide/PossibleRewardPart/Item_0", m_data->previewRewardArray[0].ID);
  RefreshRewardItem("img_BackSide/PossibleRewardPart/Item_1", m_data->previewRewardArray[1].ID);
  RefreshMsgScrollView();
}

void UIMysteryJarItemView::RefreshLocalization() {
  if (!m_data) return;
  m_go.SetText("img_FrontSide/text_MustBeRewarded", Localize(m_data->TipTextKey_1));
  m_go.SetText("img_BackSide/text_MustBeRewarded", Localize(m_data->TipTextKey_1));
  m_go.SetText("img_FrontSide/text_PossibleReward", Localize(m_data->TipTextKey_2));
  m_go.SetText("img_BackSide/text_Tips", Localize(m_data->TipTextKey_4));
  RefreshMsgScrollView();
}

// An id of 0 or less means no reward for this place, and its cell is hidden.
void UIMysteryJarItemView::RefreshRewardItem(std::string_view cell, int articleId) const {
  const bool shown = articleId > 0;
  m_go.Show(cell, shown);
  if (shown) m_go.SetItem(Format("{0}/img_Icon", cell), articleId);
}

// The first line says what the list is; each award after it has its chance in yellow.
void UIMysteryJarItemView::RefreshMsgScrollView() {
  constexpr const char* kContent = "img_BackSide/Scroll View/Viewport/Content";
  const Ref<platform::Node> content = m_go.TryChild(kContent);
  const Ref<platform::Node> line = m_go.TryChild("img_BackSide/Item");
  if (!content || !line || !m_data) return;
  // One line more than the awards, for the heading: three awards need four lines. Missing lines
  // are cloned from the template, and surplus ones from a longer earlier list are kept but hidden.
  const size_t lines = m_data->awardProbabilityArray.size() + 1;
  while (content->ChildList().size() < lines) line->Clone(content);
  const std::vector<Ref<platform::Node>> children = content->ChildList();
  for (size_t i = 0; i < children.size(); ++i) {
    children[i]->SetActive(i < lines);
    if (i >= lines) continue;
    const UIElement item(children[i]);
    if (i == 0) {
      item.SetText("text_Msg", Localize(m_data->TipTextKey_5));
    } else {
      const auto& award = m_data->awardProbabilityArray[i - 1];
      item.SetText("text_Msg",
                   Format("<color=#FFEA67>{0}</color> {1}", award.Probability, Localize(award.AwardNameKey)));
    }
  }
}

void UIMysteryJarItemView::RefreshScoreIcon() {
  const TableRow activity("table_activity", m_data->activityID);
  const std::string sprite = activity.Text("PointIcon");
  if (sprite.empty() || sprite == _lastIconName) return;
  m_go.SetSprite("img_FrontSide/ScorePart/img_ScoreIcon", sprite);
  m_go.SetSprite("img_BackSide/ScorePart/img_ScoreIcon", sprite);
  _lastIconName = sprite;
}

void UIMysteryJarItemView::OnBuyBtnClick() {
  if (!m_data) return;
  // Stands ahead of both the free and the paid way: when the check fails, the player gets the
  // network tip and nothing is granted or charged.
  if (!ActivityShopPurchase::ClockTrusted()) return UICommonTools::GetInstance().ShowNeedConnectNetTips();
  const UIMysteryJarTableData row = *m_data;
  // The free take records its time before saving, so the cooldown is written with it. The status
  // is read again after that, so the button follows the cooldown that has just begun.
  if (m_CurrentPayType == PayType::FREE) {
    SendArticle();
    if (ActivityShopProxy* store = Store()) {
      store->SetLastRefreshFreeTime(UIMysteryJarPresenter::ActivityID_MysteryJar, row.bagID, ServerSeconds());
    }
    WriteTheTake();
    RequestFreeCDStatus();
    NotifyBI(0);
    return;
  }
  // Nothing is handed out here: the article, the save and the report wait for the callback, which
  // also brings the amount to report.
  ActivityShopPurchase::Pay({.payType = m_CurrentPayType,
                             .price = row.price,
                             .appleStoreID = row.appleStoreID,
                             .obtainPath = BI::ObtainPath::活动商店2,
                             .confirmArticleID = row.articleID},
                            {this, [this](float price) {
                               SendArticle();
                               WriteTheTake();
                               NotifyBI(price);
                             }});
}

// Counted first, then the points that the card shows go to the activity, then the article drops on the map.
void UIMysteryJarItemView::SendArticle() {
  if (!m_data) return;
  if (ActivityShopProxy* store = Store())
    store->JarBuyOnceTime(UIMysteryJarPresenter::ActivityID_MysteryJar, m_data->bagID);
  if (const Ptr<OperationalActivities>& activities = GameServer::GetInstance().operationalActivities) {
    // The row's own activity gets the points; a row without one falls back to the shared id.
    const int owner = m_data->activityID > 0 ? m_data->activityID : UIMysteryJarPresenter::ActivityID_MysteryJar;
    activities->AddPackScore(owner, JarPoints(*m_data));
  }
  DropEntityData drop(-1, kSourceBuy, Cell(0), -1, -1);
  drop.DropItem(GameConstants::GAMEOBJECT_SPRITE_ARTICLE, m_data->articleID, 1);
  Notify(MSG_DROP_ITEM_EVENT, drop);
}

// The take's count, its points, its article on the map, what was paid and, for the free jar, its count-down reach the
// disk together in the frame of the tap (the jars' table is a player's, so the wallet and the open map go with it): a
// kill a moment later neither takes the article or the points back nor gives them twice, nor offers the jar again.
void UIMysteryJarItemView::WriteTheTake() {
  SaveTablesNow({GameConstants::STORAGE_TABLE_ACTIVITY_SHOP, GameConstants::STORAGE_TABLE_OPERATIONALACTIVITIES}, true);
}

// The buy times are read after SendArticle has counted the take. The pay type is the row's, so a
// free take is reported with that type and an amount of 0.
void UIMysteryJarItemView::NotifyBI(float amount) {
  ActivityShopProxy* store = Store();
  ActivityShopPurchase::SendStoreEvent(
      m_data->bagID, m_data->TipTextKey_1, amount, m_data->payType,
      store ? store->GetJarBuyTimes(UIMysteryJarPresenter::ActivityID_MysteryJar, m_data->bagID) : 0);
}

// Turns the card over to read its awards, and back.
void UIMysteryJarItemView::OnMsgBtnClick() {
  if (!m_allowFlipPanel) return;
  m_go.Show("img_FrontSide/img_Icon/effect", false);
  m_go.Show("img_FrontSide", false);
  m_go.Show("img_BackSide", true);
}

void UIMysteryJarItemView::OnBackSideBtnClick() {
  if (!m_allowFlipPanel) return;
  m_go.Show("img_BackSide", false);
  m_go.Show("img_FrontSide", true);
  m_go.Show("img_FrontSide/img_Icon/effect", true);
}

// The presenter. It is made when the window is registered, so it times the jars' show time from the start.

void UIMysteryJarPresenter::AttachView(UIBaseView& view) {
  UIBasePresenter::AttachView(view);
  // The enter and exit messages time an activity's own jar; the start message comes from the
  // homeland button and carries the activity id and a start or stop flag.
  listeners.Add(MSG_ACTIVITY_ENTER, {this, &UIMysteryJarPresenter::StartTheTimer});
  listeners.Add(MSG_ACTIVITY_EXIT, {this, &UIMysteryJarPresenter::EndTheTimer});
  listeners.Add(MSG_ACTIVITYSHOP_MYSTERYJAR_STARTTIMER, {this, &UIMysteryJarPresenter::AAA});
  listeners.Add(MSG_ACTIVITYSHOP_MYSTERYJAR_GETDATA, {this, &UIMysteryJarPresenter::HandMysteryJarShopGoodsCB});
}

void UIMysteryJarPresenter::DetachView(UIBaseView& view) {
  UIBasePresenter::DetachView(view);
  listeners.Clear();
  if (m_SchedulerID > 0) Scheduler::GetInstance().Unschedule(m_SchedulerID);
  m_SchedulerID = -1;
}

bool UIMysteryJarPresenter::MysteryJarShopIsOpen() {
  const Ptr<OperationalActivities>& activities = GameServer::GetInstance().operationalActivities;
  const Ptr<ActivityInfo> info = activities ? activities->_CurActivityInfo() : nullptr;
  return info && !Data().GetTableDatasByActivityID(info->Id).empty();
}

// An id of 0 keeps the one already set, as when AAA calls. The timer runs for what is left of the
// show time: 300 with 120 elapsed gives a count of 180. A negative show time, or one already used
// up, starts nothing.
void UIMysteryJarPresenter::StartTheTimer(int activityId) {
  if (activityId != 0) ActivityID_MysteryJar = activityId;
  if (Data().GetTableDatasByActivityID(ActivityID_MysteryJar).empty()) return;
  ActivityShopProxy* store = Store();
  const int64_t elapsed = store ? store->JarTimeElapsed(ActivityID_MysteryJar) : 0;
  m_showTime = Data().GetShowTimeByActivityID(ActivityID_MysteryJar);
  if (m_showTime < 0 || elapsed >= m_showTime) return;
  m_Count = 0;
  // A timer still running is removed first, or two counts would write m_Count.
  if (m_SchedulerID > 0) Scheduler::GetInstance().Unschedule(m_SchedulerID);
  m_SchedulerID = Scheduler::GetInstance().Schedule(0, 1000, static_cast<int>(m_showTime - elapsed),
                                                    {this, &UIMysteryJarPresenter::ScheduleCallback},
                                                    TimeType::LocalTimeIngorePause);
}

// The count is what remains, so 0 is the end and other values are just kept for EndTheTimer.
void UIMysteryJarPresenter::ScheduleCallback(int count) {
  m_Count = count;
  if (count != 0) return;
  // The timer stays known until the count is put away, also where the window may not open: the homeland's jar keeps
  // its whole count when the player leaves.
  if (GameControl::GetCurrentStateId() != kActivityState) return;
  auto model = Make<UIModel>();
  model->toCache = true;
  UIManager::GetInstance().Open(UIDefine::UIMysteryJarView, model);
  // With the count at 0 this stores the whole show time as elapsed, so StartTheTimer doesn't start
  // another count for this activity.
  if (ActivityShopProxy* store = Store()) store->SetJarTimeElapsed(ActivityID_MysteryJar, m_showTime - m_Count);
}

// Stores the time used so far, so that a later start goes on from there: with a show time of 300
// and 100 left, 200 is stored and the next start counts 100. Without a timer or an activity id
// there is nothing to store.
void UIMysteryJarPresenter::EndTheTimer() {
  if (m_SchedulerID < 0 || ActivityID_MysteryJar < 1) return;
  m_specialMysteryJar = false;
  if (ActivityShopProxy* store = Store()) store->SetJarTimeElapsed(ActivityID_MysteryJar, m_showTime - m_Count);
  Scheduler::GetInstance().Unschedule(m_SchedulerID);
  m_SchedulerID = -1;
}

void UIMysteryJarPresenter::AAA(int activityId, bool start) {
  if (start) {
    m_specialMysteryJar = true;
    ActivityID_MysteryJar = activityId;
    StartTheTimer(0);
  } else {
    // Runs before the id is cleared, because the elapsed time is stored under it. The flag is
    // reset again below since EndTheTimer returns early when no timer is known.
    EndTheTimer();
    m_specialMysteryJar = false;
    ActivityID_MysteryJar = -1;
  }
}

// Answers at once, with null for an unknown bag. The pointer leads to the answer member, which the
// next request overwrites, so a receiver that needs the values later must copy them.
void UIMysteryJarPresenter::HandMysteryJarShopGoodsCB(int bagId, const Action<const MysteryJarBagData*>& callback) {
  const UIMysteryJarTableData* row = Data().GetTableDataByGoodsID(bagId);
  if (!row) return callback(nullptr);
  answer = {.bagID = row->bagID, .articleID = row->articleID, .activityID = row->activityID, .score = JarPoints(*row)};
  callback(&answer);
}

void UIMysteryJarPresenter::RequestData() {
  UIBasePresenter::RequestData();
  // Unless the homeland button has set the id, the current activity's is taken; without such an
  // activity the cards stay as they are.
  if (!m_specialMysteryJar) {
    const Ptr<OperationalActivities>& activities = GameServer::GetInstance().operationalActivities;
    const Ptr<ActivityInfo> info = activities ? activities->_CurActivityInfo() : nullptr;
    if (!info) return;
    ActivityID_MysteryJar = info->Id;
  }
  Data();
  if (!m_hasInitItems) {
    InitItems();
  } else {
    RefreshItems();
  }
}

void UIMysteryJarPresenter::InitItems() {
  m_hasInitItems = true;
  const std::vector<UIMysteryJarTableData>& rows = Data().GetTableDatasByActivityID(ActivityID_MysteryJar);
  // A card is made for each of the four places, but one whose node is missing isn't initialised,
  // so later refreshes pass it by. Places beyond the rows get no data.
  for (int i = 0; i < 4; ++i) {
    m_itemViewArray[i] = Make<UIMysteryJarItemView>();
    const std::optional<UIElement> go = View().GetItem(i);
    if (!go) continue;
    m_itemViewArray[i]->Init(*go);
    if (i < static_cast<int>(rows.size())) m_itemViewArray[i]->Refresh(rows[i]);
  }
}

void UIMysteryJarPresenter::RefreshItems() {
  const std::vector<UIMysteryJarTableData>& rows = Data().GetTableDatasByActivityID(ActivityID_MysteryJar);
  for (int i = 0; i < 4 && i < static_cast<int>(rows.size()); ++i) {
    if (m_itemViewArray[i]) m_itemViewArray[i]->Refresh(rows[i]);
  }
}

// The window.

void UIMysteryJarView::OnCtor() { m_presenter = MakePresenter<UIMysteryJarPresenter>(); }

void UIMysteryJarView::OnLoaded() {
  OnClick("Panel/ItemContent/btn_Close", {this, [] { UIManager::GetInstance().Close(UIDefine::UIMysteryJarView); }});
}

// The cards build their texts while refreshing, so a language change redraws them through
// RequestData; a closed window gets them at its next opening.
void UIMysteryJarView::RefreshLocalization() {
  if (IsOpen()) m_presenter->RequestData();
}

void UIMysteryJarView::OnOpen(const Ptr<IUIModel>&) {
  ActivityShopPurchase::CloseTheOthers(UIDefine::UIMysteryJarView);
  m_presenter->RequestData();
}

// Accepts 0 to 3, index 2 giving "Panel/ItemContent/Item_2". An index outside that range or a node
// missing from the layout yields nullopt, which InitItems skips.
std::optional<UIElement> UIMysteryJarView::GetItem(int index) const {
  if (index < 0 || index > 3) return std::nullopt;
  const Ref<platform::Node> node = TryChild(Format("Panel/ItemContent/Item_{0}", index));
  if (!node) return std::nullopt;
  return UIElement(node);
}

}  // namespace fern
