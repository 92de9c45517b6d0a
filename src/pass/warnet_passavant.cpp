/*
 * Runs the battle pass season on a trusted clock and pays out what its track gives. A one-second
 * timer calls CheckPass until a season is taken up into curPassBundle; from then on timers move
 * that bundle from PRE to START to REWARD to close, after which the check searches again. The
 * bundle is the shared state: the buff queries read it, the second tick updates its time and red
 * dot, and the windows' actions change the record it points to. Grants are marked in the record,
 * saved with Save and then written out with SaveGrantNow.
 */
#include "pass/warnet_passavant.h"

#include <algorithm>

#include "account/ui_replace_head_icon_control.h"
#include "ads_analytics/bi_parameters.h"
#include "ads_analytics/messages.h"
#include "ads_analytics/obtain_path.h"
#include "base/format.h"
#include "config/localization.h"
#include "core/features/system_management.h"
#include "core/game_constants.h"
#include "core/game_server.h"
#include "core/time/realtime.h"
#include "core/time/scheduler.h"
#include "core/time/time_helper.h"
#include "newhome/orders/spine_order_data.h"
#include "pass/messages.h"
#include "pass/pass_task_control.h"
#include "pass/views/ui_pass_views.h"
#include "persistence/player.h"
#include "persistence/player/coin_helper.h"
#include "persistence/player/user_data_proxy.h"
#include "progression/messages.h"
#include "shop/grant_save.h"
#include "shop/messages.h"
#include "shop/shop_bubble_data.h"
#include "tasks/views/ui_daily_task_view.h"
#include "ui/core/ui_define.h"
#include "ui/core/ui_manager.h"
#include "ui/widgets/ui_common_tools.h"

namespace fern {
namespace {

using namespace GameConstants;

// The system id CheckPass asks about; no season is taken up while that system is closed.
constexpr int kPassFeature = 220;
// Timer delays and the realtime clock are in milliseconds, while the season's time stamps and
// LeftTime are in seconds. Values are converted with this on the way in and out.
constexpr int64_t kSecond = 1000;
// How many week boundaries WeekendTimeStamp tries, counted from the season's start date.
constexpr int kWeeks = 4;
constexpr int kPurple = 1;

void Tip(std::string_view key) { UICommonTools::GetInstance().ShowCommonTips(Localize(key)); }

// These types are paid through CoinHelper with the enum's number as the currency id, so a new type
// belongs here only if that number is a valid currency there. The others are handled one by one in
// OnGetReward.
bool IsCurrency(PassRewardType type) {
  switch (type) {
    case PassRewardType::DIAMOND:
    case PassRewardType::MAGIC:
    case PassRewardType::GOLD:
    case PassRewardType::PHYSICAL:
    case PassRewardType::CHECKIN: return true;
    default: return false;
  }
}

// The default stands for CHECKIN, so call it only with a type that IsCurrency accepts.
std::string_view CurrencyTip(PassRewardType type) {
  switch (type) {
    case PassRewardType::DIAMOND: return "钻石领取文本";
    case PassRewardType::MAGIC: return "魔法值领取文本";
    case PassRewardType::GOLD: return "金豆领取文本";
    case PassRewardType::PHYSICAL: return "体力领取文本";
    default: return "签到券领取文本";
  }
}

Scheduler& Timers() { return Scheduler::GetInstance(); }

}  // namespace

// Records.

void RewardRecord::ListFields(FieldList& fields) {
  fields.Add("freeGet", freeGet);
  fields.Add("vipGet", vipGet);
}

void PassData::ListFields(FieldList& fields) {
  fields.Add("passId", passId);
  fields.Add("passScore", passScore);
  fields.Add("isVip", isVip);
  fields.Add("boxBuff", boxBuff);
  fields.Add("phyBuff", phyBuff);
  fields.Add("shopBuff", shopBuff);
  fields.Add("orderBuff", orderBuff);
  fields.Add("rewardRecords", rewardRecords);
  fields.Add("finalGet", finalGet);
  fields.Add("powerTimeStamp", powerTimeStamp);
  fields.Add("firstPlay", firstPlay);
}

void PassavantData::ListFields(FieldList& fields) {
  fields.Add("passDatas", passDatas);
  fields.Add("vipToApply", vipToApply);
}

// Gives the season's record and makes it on first use, so the result is never null. Records match
// the track's steps by index. A track that shrank keeps its surplus records, which is why readers
// check both sizes.
Ptr<PassData> PassavantData::Get(const PassInfo& info) {
  if (const Ptr<PassData>* found = passDatas.Find(info.Id)) {
    // A track that grew since the record was made gets records for its new steps.
    while ((*found)->rewardRecords.size() < info.PointInfo().size())
      (*found)->rewardRecords.push_back(Make<RewardRecord>());
    return *found;
  }
  const Ptr<PassData> made = Make<PassData>();
  made->passId = info.Id;
  for (size_t i = 0; i < info.PointInfo().size(); ++i) made->rewardRecords.push_back(Make<RewardRecord>());
  passDatas.Add(info.Id, made);
  return made;
}

// The manager.

WarnetPassavant::WarnetPassavant() : schedulerResets(Timers().Resets()) {
  subscriptions.Add(MSG_PASS_BUY_VIP, {this, &WarnetPassavant::OnGetVip});
  subscriptions.Add(MSG_PASS_COMPLETE_TASK, {this, &WarnetPassavant::OnCompleteTask});
  SetupScheduler();
}

WarnetPassavant::~WarnetPassavant() {
  Cancel(CheckPassSchedulerId);
  CancelBundleTimers();
}

// Negative values all mean that no purchase waits; they are brought to the single value -1.
void WarnetPassavant::ParseData() {
  if (data->vipToApply < -1) data->vipToApply = -1;
}

// Callers that hand out something of value follow this with SaveGrantNow, so that the grant and
// its mark are written together.
void WarnetPassavant::Save() { SyncAndMark(STORAGE_TABLE_PASSAVANT); }

void WarnetPassavant::SetupScheduler() {
  // Cancelling first keeps a repeated call from leaving two check timers running.
  Cancel(CheckPassSchedulerId);
  CheckPassSchedulerId =
      Timers().Schedule(0, kSecond, 0, {this, [this](int) { CheckPass(); }}, TimeType::LocalTimeIngorePause);
}

void WarnetPassavant::Cancel(int& id) const {
  // Ids are good only for the scheduler run they came from. After a reset the same number could
  // belong to somebody else's timer, so the id is then just forgotten.
  if (id >= 0 && Timers().Resets() == schedulerResets) Timers().Unschedule(id);
  id = -1;
}

void WarnetPassavant::CancelBundleTimers() {
  Cancel(curPassBundle->StateSchedulerId);
  Cancel(curPassBundle->UpdateSchedulerId);
  Cancel(curPassBundle->TonightSchedulerId);
}

void WarnetPassavant::ChangeUser() {
  // The timer ids live in the bundle, so they must be cancelled before it is replaced; afterwards
  // nothing would know them.
  CancelBundleTimers();
  curPassBundle = Make<PassBundle>();
  subscriptions.Clear();
}

// Null while no player is loaded, so callers test the result each time.
PassTaskControl* WarnetPassavant::Tasks() const {
  const Ptr<Player>& player = GameServer::GetInstance().player;
  return player ? player->passTaskControl.Get() : nullptr;
}

// Queries.

bool WarnetPassavant::IsVip() const { return curPassBundle->PassData && curPassBundle->PassData->isVip; }

// -1 when no season is taken up.
int WarnetPassavant::PassId() const { return curPassBundle->PassInfo ? curPassBundle->PassInfo->Id : -1; }

bool WarnetPassavant::PassTaskEnable() const {
  return curPassBundle->PassInfo && curPassBundle->PassState == PassState::START;
}

// What the season gives everybody, plus the better track's share for its holder, plus what was won
// on the track. With 5 free, 10 for the better track and 3 won, a holder gets 18 and anyone else
// 8. The three queries below add up their own buff in the same way, and without a season each
// gives 0.
int WarnetPassavant::_BoxBuff() const {
  const PassBundle& bundle = *curPassBundle;
  if (!bundle.PassInfo || !bundle.PassData) return 0;
  return bundle.PassInfo->BoxBuffFree + (bundle.PassData->isVip ? bundle.PassInfo->BoxBuffVip : 0) +
         bundle.PassData->boxBuff;
}

int WarnetPassavant::_PhyBuff() const {
  const PassBundle& bundle = *curPassBundle;
  if (!bundle.PassInfo || !bundle.PassData) return 0;
  return bundle.PassInfo->PhyBuffFree + (bundle.PassData->isVip ? bundle.PassInfo->PhyBuffVip : 0) +
         bundle.PassData->phyBuff;
}

int WarnetPassavant::_ShopBuff() const {
  const PassBundle& bundle = *curPassBundle;
  if (!bundle.PassInfo || !bundle.PassData) return 0;
  return bundle.PassInfo->ShopBuffFree + (bundle.PassData->isVip ? bundle.PassInfo->ShopBuffVip : 0) +
         bundle.PassData->shopBuff;
}

int WarnetPassavant::_OrderBuff() const {
  const PassBundle& bundle = *curPassBundle;
  if (!bundle.PassInfo || !bundle.PassData) return 0;
  return bundle.PassInfo->OrderBuffFree + (bundle.PassData->isVip ? bundle.PassInfo->OrderBuffVip : 0) +
         bundle.PassData->orderBuff;
}

int WarnetPassavant::BoxBuffTotal() const {
  return curPassBundle->PassInfo ? curPassBundle->PassInfo->BoxBuffTotal : 0;
}

int WarnetPassavant::EnergyPoint() const { return curPassBundle->PassInfo ? curPassBundle->PassInfo->EnergyPoint : 0; }

// The check.

bool WarnetPassavant::CheckPass() {
  PassBundle& bundle = *curPassBundle;
  // Once a season is taken up its own timers carry it on, so the check that runs every second ends
  // here.
  if (bundle.HasPass) return true;
  GameServer& server = GameServer::GetInstance();
  // Without a valid trusted clock no phase can be told, so the check gives up and the next one
  // tries again.
  if (!server.realtime || !server.realtime->Valid()) return false;
  const int64_t now = server.realtime->GetCurrentTime() / kSecond;
  bundle.TimeStamp = now;
  if (!server.systemManagement || !server.systemManagement->IsSystemOpen(kPassFeature)) return false;

  PassConfig::LoadConfig();
  // A running season wins over one in its reward phase, and that one over an announced one. When
  // one season is still paying rewards while the next is already announced, the first is shown
  // until it closes.
  for (const PassState state : {PassState::START, PassState::REWARD, PassState::PRE}) {
    if (bundle.PassInfo) break;
    if (const Ptr<PassInfo> info = PassConfig::GetPass(state, now)) TakeUp(info, state, now);
  }
  // Records of closed seasons go before the waiting purchase is looked at, because ApplyWaitingVip
  // takes a missing record as the sign that its season may be over.
  for (const Ptr<PassInfo>& closed : PassConfig::GetPasses(PassState::CLOSE, now)) data->Remove(closed->Id);
  // Must come after TakeUp, which sets the PassData that a purchase for the next season is applied
  // to.
  ApplyWaitingVip();
  Save();

  bundle.HasPass = bundle.PassInfo != nullptr;
  if (bundle.HasPass) {
    if (PassTaskControl* tasks = Tasks()) {
      tasks->CheckPassTaskData(now, bundle.PassInfo.Get());
      // Tasks are set up here only for a running season; one still announced gets them in
      // PreToStart.
      if (bundle.PassState == PassState::START) tasks->InitPassTaskData(now, bundle.PassInfo.Get());
    }
    RefreshDayTimeStamp = TonightTimeStamp(now);
    RefreshWeekTimeStamp = WeekendTimeStamp(now, bundle.PassInfo->StartTimeStamp);
    ScheduleTonight(now);
    // Sent last, so that listeners find the bundle, the tasks and the refresh times filled in.
    Notify(MSG_PASS_CHECK_SUCCESS);
  }
  return bundle.HasPass;
}

// Fills the bundle for a season found in the given phase. LeftTime is what remains of that phase
// now, since the game may be started in the middle of it, whereas the later phase changes use the
// phase's full length.
void WarnetPassavant::TakeUp(const Ptr<PassInfo>& info, PassState state, int64_t now) {
  PassBundle& bundle = *curPassBundle;
  bundle.PassState = state;
  bundle.PassInfo = info;
  bundle.PassData = data->Get(*info);
  switch (state) {
    case PassState::START:
      bundle.LeftTime = info->RewardTimeStamp - now;
      SchedulePhase(&WarnetPassavant::StartToReward, bundle.LeftTime);
      break;
    case PassState::REWARD:
      bundle.LeftTime = info->CloseTimeStamp - now;
      SchedulePhase(&WarnetPassavant::RewardToClose, bundle.LeftTime);
      break;
    // Stands for PRE, the one remaining state CheckPass passes.
    default:
      bundle.LeftTime = info->StartTimeStamp - now;
      SchedulePhase(&WarnetPassavant::PreToStart, bundle.LeftTime);
      break;
  }
}

// The phase change once the phase's time has run, and the second tick as many times in between.
void WarnetPassavant::SchedulePhase(void (WarnetPassavant::*change)(int), int64_t leftTime) {
  PassBundle& bundle = *curPassBundle;
  // The id is bound into the timer, so a change that fires after another season was taken up finds
  // a different id and does nothing.
  const int passId = bundle.PassInfo->Id;
  Cancel(bundle.StateSchedulerId);
  Cancel(bundle.UpdateSchedulerId);
  // With 90 seconds left the change comes after 90000 ms and the tick is asked for 90 times. A
  // negative rest is raised to 0, so an overdue change fires without delay.
  bundle.StateSchedulerId =
      Timers().Schedule(std::max<int64_t>(leftTime, 0) * kSecond,
                        {this, [this, change, passId] { (this->*change)(passId); }}, TimeType::LocalTimeIngorePause);
  // With no time left there is nothing to tick. A count of 0 must not go in either: it is the
  // value SetupScheduler passes for its standing check.
  if (leftTime > 0) {
    bundle.UpdateSchedulerId =
        Timers().Schedule(0, kSecond, static_cast<int>(leftTime), {this, [this](int left) { UpdateTime(left); }},
                          TimeType::LocalTimeIngorePause);
  }
}

void WarnetPassavant::PreToStart(int passId) {
  PassBundle& bundle = *curPassBundle;
  if (!bundle.PassInfo || bundle.PassInfo->Id != passId) return;
  Cancel(bundle.UpdateSchedulerId);
  bundle.PassState = PassState::START;
  // The full length of the phase, from the season's own stamps, as the phase begins at this
  // moment.
  bundle.LeftTime = bundle.PassInfo->RewardTimeStamp - bundle.PassInfo->StartTimeStamp;
  SchedulePhase(&WarnetPassavant::StartToReward, bundle.LeftTime);
  // TimeStamp is counted up by ticks and can lag a little behind the start. A minute is added so
  // that the tasks are set up for a moment inside the season: with a start at 1000 and the last
  // tick at 999, they get 1059.
  if (PassTaskControl* tasks = Tasks()) tasks->InitPassTaskData(bundle.TimeStamp + 60, bundle.PassInfo.Get());
  Notify(MSG_PASS_PRE_TO_START);
}

void WarnetPassavant::StartToReward(int passId) {
  PassBundle& bundle = *curPassBundle;
  if (!bundle.PassInfo || bundle.PassInfo->Id != passId) return;
  Cancel(bundle.UpdateSchedulerId);
  bundle.PassState = PassState::REWARD;
  bundle.LeftTime = bundle.PassInfo->CloseTimeStamp - bundle.PassInfo->RewardTimeStamp;
  SchedulePhase(&WarnetPassavant::RewardToClose, bundle.LeftTime);
  Notify(MSG_PASS_START_TO_REWARD);
}

// Empties the bundle in place instead of replacing it, because views hold a pointer to the same
// object. With HasPass false, the next check looks for another season and removes the closed one's
// record.
void WarnetPassavant::RewardToClose(int passId) {
  PassBundle& bundle = *curPassBundle;
  if (!bundle.PassInfo || bundle.PassInfo->Id != passId) return;
  // The tick and the midnight timer work on PassInfo, so they must stop before it is cleared.
  CancelBundleTimers();
  bundle.HasPass = false;
  bundle.HasReward = false;
  bundle.RewardPosition = 0;
  bundle.PassState = PassState::CLOSE;
  bundle.PassInfo = nullptr;
  bundle.PassData = nullptr;
  bundle.LeftTime = 0;
  bundle.TimeStamp = 0;
  Notify(MSG_PASS_REWARD_TO_CLOSE);
}

void WarnetPassavant::UpdateTime(int leftCount) {
  PassBundle& bundle = *curPassBundle;
  bundle.RefreshForGate = bundle.RefreshForPre = bundle.RefreshForStart = true;
  bundle.LeftTime = leftCount;
  // While a season is taken up CheckPass returns early and no longer reads the clock, so this
  // count is the time that the daily energy, the tasks and the midnight timer go by.
  bundle.TimeStamp += 1;
  UpdateReward();
  if (PassTaskControl* tasks = Tasks()) tasks->UpdatePassTaskData(bundle.TimeStamp, bundle.PassInfo.Get(), IsVip());
}

// Finds the lowest step reached that still has something to take, for the red dot and the place to
// scroll to. The better track's reward counts only for its holder. When nothing waits,
// RewardPosition keeps its last value.
void WarnetPassavant::UpdateReward() {
  PassBundle& bundle = *curPassBundle;
  if (!bundle.PassInfo || !bundle.PassData) return;
  bundle.HasReward = false;
  const std::vector<Ptr<PassPointItem>>& steps = bundle.PassInfo->PointInfo();
  const PassData& record = *bundle.PassData;
  for (size_t i = 0; i < steps.size() && i < record.rewardRecords.size(); ++i) {
    if (record.passScore < steps[i]->Score) continue;
    const RewardRecord& taken = *record.rewardRecords[i];
    if (!taken.freeGet || (!taken.vipGet && record.isVip)) {
      bundle.HasReward = true;
      // A fraction of the track's length, a little past the step itself. For index 3 of 30 steps
      // it is 5.2 / 30, about 0.17; near the end the sum would exceed 1 and is clamped.
      bundle.RewardPosition = std::clamp((static_cast<float>(i) + 2.2f) / static_cast<float>(steps.size()), 0.f, 1.f);
      return;
    }
  }
}

void WarnetPassavant::ScheduleTonight(int64_t from) {
  PassBundle& bundle = *curPassBundle;
  Cancel(bundle.TonightSchedulerId);
  // Taken up at 22:00, the delay is 7200 seconds, or 7200000 ms.
  bundle.TonightSchedulerId = Timers().Schedule((TonightTimeStamp(from) - from) * kSecond,
                                                {this, [this] { UpdateTonight(); }}, TimeType::LocalTimeIngorePause);
}

void WarnetPassavant::UpdateTonight() {
  PassBundle& bundle = *curPassBundle;
  // This timer has just fired, so its id is spent and must not be cancelled later.
  bundle.TonightSchedulerId = -1;
  if (!bundle.PassInfo) return;
  // The timer may fire while the counted time is still just before midnight. From 23:59:58 the
  // plain time would give the midnight two seconds away as the next one; a minute later it is the
  // new day, and the result is the midnight after.
  const int64_t soon = bundle.TimeStamp + 60;
  RefreshDayTimeStamp = TonightTimeStamp(soon);
  RefreshWeekTimeStamp = WeekendTimeStamp(soon, bundle.PassInfo->StartTimeStamp);
  if (PassTaskControl* tasks = Tasks()) tasks->InitPassTaskData(soon, bundle.PassInfo.Get());
  Cancel(bundle.TonightSchedulerId);
  // The target comes from the shifted time but the delay is measured from TimeStamp itself, or
  // each round would fire a minute early. From 23:59:58 that makes 86402 seconds.
  bundle.TonightSchedulerId = Timers().Schedule((TonightTimeStamp(soon) - bundle.TimeStamp) * kSecond,
                                                {this, [this] { UpdateTonight(); }}, TimeType::LocalTimeIngorePause);
}

// The first midnight after the given time: 1 May 15:30 gives 2 May 00:00. A time exactly at
// midnight gives the following one.
int64_t WarnetPassavant::TonightTimeStamp(int64_t t) {
  const DateTime tomorrow = TimeHelper::ConvertLong2DT(t).Date().AddDays(1);
  return TimeHelper::GetLocalUnixTimeStamp(tomorrow);
}

// Weeks run from the season's start date, not from Monday. A start on 1 May at 10:00 gives the
// midnights of 8, 15, 22 and 29 May. The comparison is strict, so at 8 May 00:00 the answer is
// already 15 May. Past the last boundary the given time itself comes back.
int64_t WarnetPassavant::WeekendTimeStamp(int64_t t, int64_t start) {
  const DateTime startDate = TimeHelper::ConvertLong2DT(start).Date();
  for (int k = 1; k <= kWeeks; ++k) {
    const int64_t candidate = TimeHelper::GetLocalUnixTimeStamp(startDate.AddDays(7 * k));
    if (candidate > t) return candidate;
  }
  return t;
}

// The windows' actions.

void WarnetPassavant::OnGetReward(int index, bool isVip, Vec3 screenPos, Vec3 startPos, Vec3 endPos) {
  PassBundle& bundle = *curPassBundle;
  if (!bundle.PassInfo || !bundle.PassData) return;
  PassData& record = *bundle.PassData;
  // The better track's rewards need the purchase, whatever the window showed.
  if (isVip && !record.isVip) return;
  const std::vector<Ptr<PassPointItem>>& steps = bundle.PassInfo->PointInfo();
  // Both sizes are checked, since the record may be longer than the track.
  if (index < 0 || index >= static_cast<int>(steps.size()) || index >= static_cast<int>(record.rewardRecords.size()))
    return;
  const PassPointItem& step = *steps[index];
  RewardRecord& taken = *record.rewardRecords[index];
  // A step is paid once: a second tap, or one on a step not reached, takes nothing.
  if ((isVip ? taken.vipGet : taken.freeGet) || record.passScore < step.Score) return;
  (isVip ? taken.vipGet : taken.freeGet) = true;

  const PassRewardType type = isVip ? step.VipRewardType : step.FreeRewardType;
  const int id = isVip ? step.VipRewardId : step.FreeRewardId;
  const int count = isVip ? step.VipRewardNum : step.FreeRewardNum;
  const int location = isVip ? step.VipToLocation : step.FreeToLocation;
  if (IsCurrency(type)) {
    // Starts the coins' flight from the tapped place; the balance itself is changed by the call
    // after it.
    Notify(MSG_COIN_MODIFY_VALUE_ANIMATION, static_cast<int64_t>(type), count, screenPos, nullptr);
    CoinHelper::OperationNumber(static_cast<int64_t>(type), count, MonitorOperation::Plus, BI::ObtainPath::通行证奖励,
                                false);
    Tip(CurrencyTip(type));
  } else {
    // The four buffs are added to the season's record, where _BoxBuff and its siblings read them,
    // so they end when that record is removed.
    switch (type) {
      case PassRewardType::BOX_BUFF:
        record.boxBuff += count;
        Tip("宝箱折扣");
        break;
      case PassRewardType::PHY_BUFF:
        record.phyBuff += count;
        Tip("体力倒计时");
        break;
      case PassRewardType::SHOP_BUFF:
        record.shopBuff += count;
        Tip("商店时间领取文本");
        break;
      case PassRewardType::ORDER_BUFF:
        record.orderBuff += count;
        Tip("订单倒计时");
        break;
      case PassRewardType::HEAD_ICON:
        UIReplaceHeadIconControl::GetInstance().UnlockHeadIcon_ByPassAward(count);
        Tip("头像领取文本");
        break;
      case PassRewardType::ARTICLE:
      case PassRewardType::CREATURE: {
        // Goods are not put into the game here. The bubble carries what, how many, the target
        // level and the two screen positions to whoever handles the message.
        ShopBubbleData bubble;
        bubble.uIShopBubbleType = UIShopBubbleType::SPRITE;
        bubble.id = id;
        bubble.itemType = static_cast<int64_t>(type);
        bubble.count = count;
        bubble.toLevelId = location;
        bubble.bubbleUIPos = endPos;
        bubble.itemUIPos = startPos;
        bubble.bubbleId = bundle.PassInfo->BubbleType;
        Notify(MSG_SHOP_BUBBLE_WITH_DATA, bubble);
        refreshForBubble = true;
        break;
      }
      default: break;
    }
  }
  // Comes after the payment and the taken mark, so one save holds both.
  Save();
  // What the step gave, in the wallet or the map's shop bubble, reaches the disk with the record that it was taken.
  SaveGrantNow();
  // Steps are reported counting from 1, so index 0 is sent as 1.
  Notify(MSG_BI_EVENT, std::string("battlepass_rewards"),
         BIParameters{{"bp_current_progress", ToText(bundle.PassInfo->GetPointLevel(record.passScore))},
                      {"bp_progress", ToText(index + 1)},
                      {"ifpayreward", isVip ? "1" : "0"}});
}

void WarnetPassavant::OnBuyScore(int score) {
  PassBundle& bundle = *curPassBundle;
  if (!bundle.PassInfo || !bundle.PassData) return;
  // The red dot follows at the next tick, when UpdateReward compares the steps with the new score.
  bundle.PassData->passScore += score;
  Save();
  // The diamonds were just paid: the points they bought are written with them.
  SaveGrantNow();
}

void WarnetPassavant::OnGetPower(Vec3 screenPos) {
  PassBundle& bundle = *curPassBundle;
  if (!bundle.PassInfo || !bundle.PassData) return;
  PassData& record = *bundle.PassData;
  // powerTimeStamp holds the moment from which energy may be taken again. Taken at 15:30, it is
  // set to the coming midnight, and calls before then end here.
  if (bundle.TimeStamp < record.powerTimeStamp) return;
  // An announced season already has its info and record, so the phase must be checked as well.
  if (bundle.PassState != PassState::START && bundle.PassState != PassState::REWARD) return;
  const int energy = bundle.PassInfo->EnergyPoint;
  Notify(MSG_COIN_MODIFY_VALUE_ANIMATION, static_cast<int64_t>(PassRewardType::PHYSICAL), energy, screenPos, nullptr);
  CoinHelper::OperationNumber(static_cast<int64_t>(PassRewardType::PHYSICAL), energy, MonitorOperation::Plus,
                              BI::ObtainPath::空, false);
  record.powerTimeStamp = TonightTimeStamp(bundle.TimeStamp);
  Tip("体力领取文本");
  Save();
  // The day's energy and the mark that it was taken today reach the disk together.
  SaveGrantNow();
}

void WarnetPassavant::OnGetFinalReward() {
  PassBundle& bundle = *curPassBundle;
  if (!bundle.PassInfo || !bundle.PassData) return;
  if (bundle.PassState != PassState::START && bundle.PassState != PassState::REWARD) return;
  // Taken once; the window offers it only to a holder of the better track who reached the top.
  if (bundle.PassData->finalGet) return;
  if (SpineOrderData* skins = PlayerSpineOrders())
    skins->AddSkin(bundle.PassInfo->UltimatePrizeSkinId, bundle.PassInfo->Parameter1);
  bundle.PassData->finalGet = true;
  Tip("终极大奖");
  Save();
  // The skin and the mark that the top prize was taken reach the disk together.
  SaveGrantNow();
}

// The better track, bought in the store.

void WarnetPassavant::OnGetVip() {
  PassBundle& bundle = *curPassBundle;
  // Any season taken up gets the purchase at once, whatever its phase.
  if (bundle.PassData) {
    bundle.PassData->isVip = true;
  } else {
    // A purchase granted again before any season is taken up here is kept for the season it was bought in: the one
    // running now on the trusted clock, or else the next one taken up.
    int season = 0;
    GameServer& server = GameServer::GetInstance();
    if (server.realtime && server.realtime->Valid()) {
      PassConfig::LoadConfig();
      const int64_t now = server.realtime->GetCurrentTime() / kSecond;
      if (const Ptr<PassInfo> info = PassConfig::GetPass(PassState::START, now)) season = info->Id;
    }
    // A season's id waits for that season; 0 waits for whichever is taken up next. If season 7 is
    // running but not yet taken up, 7 is stored; without a valid clock it is 0.
    data->vipToApply = season;
  }
  Save();
}

// Run by CheckPass after the season is chosen. Below 0 nothing waits, 0 means the season in the
// bundle, and a higher value names a season by id. What cannot be applied yet stays for a later
// check.
void WarnetPassavant::ApplyWaitingVip() {
  if (data->vipToApply < 0) return;
  const PassBundle& bundle = *curPassBundle;
  if (data->vipToApply > 0 && !data->Contains(data->vipToApply)) {
    // Its season has closed before it could be taken up: nothing is left to apply it to.
    const Ptr<PassInfo> info = PassConfig::GetPassById(data->vipToApply);
    // The season is known and not over, so the purchase goes on waiting for its record. Once the
    // close time is reached, or if the config no longer has the season, it is dropped.
    if (info && bundle.TimeStamp < info->CloseTimeStamp) return;
    data->vipToApply = -1;
    return;
  }
  if (data->vipToApply == 0) {
    // No season is taken up yet, so the 0 stays for the next check.
    if (!bundle.PassData) return;
    bundle.PassData->isVip = true;
  } else {
    (*data->passDatas.Find(data->vipToApply))->isVip = true;
  }
  // Cleared once applied, so that the purchase does not also count for a later season.
  data->vipToApply = -1;
}

// Tasks.

void WarnetPassavant::OnCompleteTask(int taskId, bool, bool isGroup) {
  PassBundle& bundle = *curPassBundle;
  if (!bundle.PassInfo || !bundle.PassData) return;
  const Ptr<PassTaskInfo> task = bundle.PassInfo->GetTask(taskId);
  // An id that is not among this season's tasks scores nothing.
  if (!task) return;
  bundle.PassData->passScore += task->PointNum;
  // Brings the task's running state in line with the message. A model still at 3 of 10 is set to
  // completed with 10, so the task list agrees with the points just given.
  if (PassTaskControl* tasks = Tasks()) {
    if (const Ptr<TaskModel> model = tasks->GetPassTaskRunTimeModel(taskId);
        model && model->taskStuta != TaskStuta::Completed) {
      model->taskStuta = TaskStuta::Completed;
      model->taskOwnedNum = task->TotalCount;
    }
    tasks->Save();
  }
  UIManager& views = UIManager::GetInstance();
  // The tip flies to the pass button, so it is shown only while that view is open, and not for a
  // group's completion.
  if (!isGroup && views.PanelIsOpen(UIDefine::UIPassGateView)) {
    const Ptr<UIDailytaskCompleteTipsViewModel> model = Make<UIDailytaskCompleteTipsViewModel>();
    if (const Ptr<UIPassGateView> gate = views.GetPanelView<UIPassGateView>(UIDefine::UIPassGateView))
      model->toPos = gate->GetPosition();
    model->descKey = task->NameKey;
    model->colorType = kPurple;
    views.Open(UIDefine::UIDailytaskCompleteTipsView, model);
  }
  Save();
  Notify(MSG_BI_EVENT, std::string("battlepass_tasks"), BIParameters{{"task_id", ToText(taskId)}});
}

}  // namespace fern
