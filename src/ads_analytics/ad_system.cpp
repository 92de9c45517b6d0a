/*
 * Decides whether an advert can be shown, asks AdSDKProxy to show it, and runs the cool-downs that
 * follow. Init loads the table and subscribes to the bus; PlayAd hands a request to the proxy,
 * which calls AdPlaySuccessFunc once the advert is up. That counts the play and starts two timers,
 * one for the advert and one for its play type. A timer's end or a freshly loaded advert leads to
 * MSG_AD_READY for adverts that pass AdIsReady. Update has to keep running, since loaded adverts
 * and queued analytics are handled there.
 */
#include "ads_analytics/ad_system.h"

#include "ads_analytics/ad_proxy.h"
#include "ads_analytics/ad_sdk_proxy.h"
#include "ads_analytics/app_tracking_transparency.h"
#include "ads_analytics/bi_event_helper.h"
#include "ads_analytics/bi_user_rank.h"
#include "ads_analytics/messages.h"
#include "ads_analytics/vumads.h"
#include "base/format.h"
#include "base/parse.h"
#include "base/routine.h"
#include "config/table_datas.h"
#include "config/table_row.h"
#include "core/bus/game_notifycation.h"
#include "core/game_server.h"
#include "core/logger.h"
#include "core/messages.h"
#include "core/time/scheduler.h"
#include "persistence/player.h"
#include "tasks/messages.h"

namespace fern {
namespace {

// Played when the player comes back to the game.
constexpr int kReturnAdvert = 27;

// The layer fills the high 32 bits and the advert the low 32. The unsigned cast keeps a negative
// id from spreading its sign bits over the layer. Layer 2 with advert 27 gives 2 * 2^32 + 27 =
// 8589934619.
int64_t Key(int userLayer, int adID) { return (static_cast<int64_t>(userLayer) << 32) | static_cast<uint32_t>(adID); }

// Null while there is no player, which callers must check.
AdProxy* Store() {
  const Ptr<Player>& player = GameServer::GetInstance().player;
  return player ? player->adProxy.Get() : nullptr;
}

const char* AffectName(AdAffectType type) {
  switch (type) {
    using enum AdAffectType;
    case HOMELAND_TASK_SPEEDEDUP: return "HOMELAND_TASK_SPEEDEDUP";
    case UI_TREASUREBOX_SPEEDEDUP: return "UI_TREASUREBOX_SPEEDEDUP";
    case WORKER_SLEEPING_SPEEDEDUP: return "WORKER_SLEEPING_SPEEDEDUP";
    case ADDITIONAL_PHYSICAL: return "ADDITIONAL_PHYSICAL";
    case OUTPOST_REWARD_SPEEDEDUP: return "OUTPOST_REWARD_SPEEDEDUP";
    case HERO_LEVELUP_SPEEDEDUP: return "HERO_LEVELUP_SPEEDEDUP";
    case HOMELAND_EVENT_REWARD: return "HOMELAND_EVENT_REWARD";
    case AD_BUBBLE_REWAED: return "AD_BUBBLE_REWAED";
    case _3CHOOSE1_RESET: return "_3CHOOSE1_RESET";
    case ACITVITY_GOLDEN_TURNTABLE_DIAMOND_RELIEF: return "ACITVITY_GOLDEN_TURNTABLE_DIAMOND_RELIEF";
    case LEVEL_END_PLUG_AD: return "LEVEL_END_PLUG_AD";
    case EXIT_ACTIVITY_LEVEL_PLUG_AD: return "EXIT_ACTIVITY_LEVEL_PLUG_AD";
    case SWITCH_SCREEN_PLUG_AD: return "SWITCH_SCREEN_PLUG_AD";
    case UNLOCK_MANUAL_CLOSE_PANEL_PLUG_AD: return "UNLOCK_MANUAL_CLOSE_PANEL_PLUG_AD";
    case HEROIC_INSTANCE_PHYSICAL: return "HEROIC_INSTANCE_PHYSICAL";
    case SIGN_IN: return "SIGN_IN";
    case ACITVITY_PURPLE_PHYSICAL_SHOP: return "ACITVITY_PURPLE_PHYSICAL_SHOP";
    case BUILDING_FELLING_REDUCE_TIME: return "BUILDING_FELLING_REDUCE_TIME";
  }
  // Reached by table numbers outside the enum, since Init casts them unchecked.
  return "";
}

// Takes the work by value, so that the coroutine holds its own copy while it is suspended.
Routine AfterAFrame(Action<> work) {
  co_await NextFrame();
  work();
}

}  // namespace

std::string AdTableData::ToString() const {
  return Format("ID={0}, adAffectType={1}, maxTimes={2}, CD={3}, effectNum_1={4}, effectNum_2={5}", AdID,
                AffectName(AdAffectType), MaxTimes, CD, EffectNum_1, EffectNum_2);
}

// The table.

void AdSystemData::Init() {
  std::vector<int> ids;
  for (const TableRow& row : TableRow::All(TableName)) {
    AdTableData data;
    data.PipelineID = TryParseInt(row.IdText()).value_or(0);
    data.UserLayer = row.Int("UserLayer", 0);
    data.AdID = row.Int("ID", 0);
    data.PlayType = static_cast<ADPlayType>(row.Int("PlayType", 0));
    data.AdAffectType = static_cast<AdAffectType>(row.Int("AdAffectType", 0));
    data.MaxTimes = row.Int("MaxTime", 0);
    data.CD = row.Int("CD", 0);
    data.EffectNum_1 = row.Float("EffectNum1", 0);
    data.EffectNum_2 = row.Float("EffectNum2", 0);
    data.Switch = row.Int("Switch", 0);
    data.PublicCD = row.Float("PublicCD", 0);
    data.SpaceID = row.Text("AdvertisementID");
    // An advert can have a row for several user layers; its id is listed once, where it first
    // appears.
    if (std::find(ids.begin(), ids.end(), data.AdID) == ids.end()) ids.push_back(data.AdID);
    AdTableDatas.Set(Key(data.UserLayer, data.AdID), std::move(data));
  }
  adIds = std::move(ids);
}

const AdTableData* AdSystemData::GetAdTableData(int userLayer, int adID) const {
  return AdTableDatas.Find(Key(userLayer, adID));
}

std::string AdSystemData::GetAdSpaceID(int userLayer, int adID) const {
  const AdTableData* row = GetAdTableData(userLayer, adID);
  return row ? row->SpaceID : "";
}

bool AdSystemData::GetAdIsOpen(int userLayer, int adID) const {
  const AdTableData* row = GetAdTableData(userLayer, adID);
  return row && row->Switch == 1;
}

// The first row of this layer and play type decides, and later rows are not consulted. Without
// such a row the result is 0, which StartPublicScheduler takes as no cool-down.
float AdSystemData::GetPublicCDTime(int userLayer, ADPlayType playType) const {
  for (const auto& [key, row] : AdTableDatas) {
    if (row.UserLayer == userLayer && row.PlayType == playType) return row.PublicCD;
  }
  return 0;
}

// The result refers to a shared buffer that the next call clears, so a caller must be done with
// it, or copy it, before anything calls this again.
const std::vector<int>& AdSystemData::GetAdIdsByPlayType(ADPlayType playType) {
  _list.clear();
  for (const auto& [key, row] : AdTableDatas) {
    if (row.PlayType == playType && std::find(_list.begin(), _list.end(), row.AdID) == _list.end()) {
      _list.push_back(row.AdID);
    }
  }
  return _list;
}

std::string AdSystemData::GetAnySpaceID() const {
  return AdTableDatas.Empty() ? "" : AdTableDatas.begin()->second.SpaceID;
}

// The manager.

AdSystem::AdSystem() : proxy(Make<AdSDKProxy>()) {}

// Defined here, where AdSDKProxy is a complete type; the header only declares its name.
AdSystem::~AdSystem() = default;

void AdSystem::Init() {
  // Read on every call, before the early return, so that a repeated Init takes up a new rank
  // without loading the table or subscribing twice.
  m_userRank = BIUserRank::GetInstance().rank;
  if (m_initialized) return;
  Data.Init();
  proxy->SetUserConsentShare(true);
  proxy->SetUserTags({std::to_string(m_userRank)});
  proxy->Init();
  // Asks after every advert once, as the features will, so that the plug-in starts fetching them.
  for (const int adID : Data.GetAllAdIds()) {
    if (const std::string space = Data.GetAdSpaceID(m_userRank, adID); !space.empty()) proxy->IsLoaded(space);
  }
  subscriptions.Add(MSG_AD_LOADED, {this, &AdSystem::AdLoadedFunc});
  subscriptions.Add(MSG_AD_PLAY_SUCCESS, {this, &AdSystem::AdPlaySuccessFunc});
  subscriptions.Add(MSG_AD_CLOSED, {this, &AdSystem::AdClosedFunc});
  subscriptions.Add(MSG_SYSTEM_PAUSE, {this, &AdSystem::OnSystemPauseFunc});
  m_initialized = true;
}

void AdSystem::Release() { subscriptions.Clear(); }

// The next account starts with no cool-down: logging out dropped the timers, so the flags they would have cleared go
// too, and the buttons are told.
void AdSystem::ChangeUser() {
  // m_isPlaying is left as it is: an advert still on screen clears it when it closes, because the
  // proxy sends MSG_AD_CLOSED even for a request dropped here.
  proxy->ChangeUser();
  StopRoutines(this);
  StopTimers();
}

void AdSystem::StopTimers() {
  for (auto& [adID, timer] : m_moduleSchedulerDic) {
    // Read before the flag is cleared, so that only adverts that were really cooling down announce
    // a countdown of 0.
    const bool running = timer->isCDing;
    Scheduler::GetInstance().Unschedule(timer->schedulerID);
    timer->schedulerID = -1;
    timer->isCDing = false;
    timer->countdown = 0;
    if (running) Notify(MSG_AD_COUNTDOWN, adID, 0);
  }
  for (auto& [playType, timer] : m_publicSchedulerDic) {
    Scheduler::GetInstance().Unschedule(timer->schedulerID);
    timer->schedulerID = -1;
    timer->isCDing = false;
    timer->countdown = 0;
  }
}

void AdSystem::Update() {
  VUMADS::Update();
  if (m_adLoaded) {
    for (const int adID : Data.GetAllAdIds()) {
      // With false, readiness compares the advert's space with the one just reported as loaded,
      // instead of asking the plug-in. The loaded id must therefore stay set until the loop is
      // over.
      if (AdIsReady(adID, false)) Notify(MSG_AD_READY, adID);
    }
    m_adLoaded = false;
    m_loadedAdPositionID.clear();
  }
  SendSDKProxyBI();
}

void AdSystem::SendSDKProxyBI() {
  // The lock is held while the actions run, and std::mutex is not recursive, so an action must not
  // call AddNotifyBIData.
  const std::lock_guard guard(AdSDKProxy::LockerOfQueue());
  std::deque<Action<>>& queue = proxy->NotifyBIDataQueue();
  while (!queue.empty()) {
    const Action<> action = queue.front();
    // Removed before it runs, so an action that throws is not tried again; those behind it wait
    // for the next Update.
    queue.pop_front();
    try {
      action();
    } catch (const std::exception& error) {
      Logger::LogError("@AdSystem SendSDKProxyBI() e = ", error.what());
      return;
    }
  }
}

bool AdSystem::AdIsReady(int adID, bool checkLoaded) const {
  if (!m_initialized) {
    Logger::Log("@AD AdSystem AdIsReady * Not initialized yet!");
    return false;
  }
  return AdIsReady_Logic(adID, checkLoaded);
}

bool AdSystem::AdIsReady_Logic(int adID, bool checkLoaded) const {
  AdProxy* const store = Store();
  if (!store) return false;
  const AdTableData* row = Data.GetAdTableData(m_userRank, adID);
  if (!row || row->Switch != 1) return false;
  bool ready = checkLoaded ? proxy->IsLoaded(row->SpaceID) : row->SpaceID == m_loadedAdPositionID;
  // An id of -1 skips the cap and the cool-downs, though it still needed a row that is switched
  // on.
  if (!ready || adID == -1) return ready;
  // Besides comparing with the cap, this zeroes a count from another login day, so even this const
  // query can change the player's data.
  if (!store->CheckTodyPlayTimes(adID)) return false;
  const AdTableData* again = GetAdTableData(adID);
  if (!again) return false;
  // Either cool-down blocks the advert. The play type's timer holds back all adverts of that type,
  // including ones not shown yet. A timer that was never made counts as not running.
  if (const Ptr<ModuleScheduler>* timer = m_publicSchedulerDic.Find(static_cast<int>(again->PlayType))) {
    if ((*timer)->isCDing) ready = false;
  }
  if (const Ptr<ModuleScheduler>* timer = m_moduleSchedulerDic.Find(adID)) {
    if ((*timer)->isCDing) ready = false;
  }
  return ready;
}

bool AdSystem::AdIsReachUpperLimit(int adID) const {
  if (!m_initialized) {
    Logger::Log("@AD AdSystem AdIsReacheUpperLimit * Not initialized yet!");
    return false;
  }
  AdProxy* const store = Store();
  // Without a player the limit counts as reached, and so it does for an advert without a row,
  // whose cap is 0.
  return !store || !store->CheckTodyPlayTimes(adID);
}

const AdTableData* AdSystem::GetAdTableData(int adID) const {
  return m_initialized ? Data.GetAdTableData(m_userRank, adID) : nullptr;
}

// A request is refused while another is still open, so that each callback is called exactly once.
void AdSystem::PlayAd(int adID, const Action<int, bool>& callback) {
  // Reported before the checks, so refused requests are counted as well.
  NotifyBI(adID, eBI_AD_STEP::点击播放按钮);
  // m_isPlaying turns true only once the advert is up; HasOpenRequest covers the wait between
  // asking for it and its appearance.
  if (!m_initialized) {
    Logger::Log("@AD AdSystem PlayAd * Not initialized yet!");
  } else if (AdProxy* store = Store(); store && AdIsReady(adID, true) && !m_isPlaying && !proxy->HasOpenRequest() &&
                                       store->CheckTodyPlayTimes(adID)) {
    // Counts requests handed over. The daily cap is charged later, in AdPlaySuccessFunc, so an
    // advert that fails to show costs the player nothing.
    store->ClickAdButtonOnceTime();
    proxy->DisplayAd(Data.GetAdSpaceID(m_userRank, adID), adID, callback);
    // The proxy now holds the callback and will answer it; falling through would answer the caller
    // a second time, with false.
    return;
  }
  if (callback) callback(adID, false);
}

void AdSystem::AdPlaySuccessFunc(int adID) {
  Notify(MSG_AD_NOT_READY);
  m_isPlaying = true;
  // Charged on display rather than on close, so skipping the advert does not give the play back.
  if (AdProxy* store = Store()) store->PlayAdOnceTime(adID);
  if (const AdTableData* row = Data.GetAdTableData(m_userRank, adID)) {
    StartPublicScheduler(row->PlayType);
    StartModuleScheduler(adID);
  }
}

// Only notes the load; the next Update tests the adverts and sends the ready messages.
void AdSystem::AdLoadedFunc(std::string adSpaceID) {
  m_loadedAdPositionID = std::move(adSpaceID);
  m_adLoaded = true;
}

void AdSystem::AdClosedFunc(int, bool success) {
  m_isPlaying = false;
  // Tasks count adverts whose reward was earned, while the daily cap also counts skipped ones.
  if (success) Notify(MSG_TASK_NOTIFYTASK_PLAYADTIMES);
}

void AdSystem::OnSystemPauseFunc(bool paused, int64_t) {
  if (paused) return;
  // No callback is passed, so no feature is told how this advert ended.
  if (AdIsReady(kReturnAdvert, true)) PlayAd(kReturnAdvert, nullptr);
  if (const std::string space = Data.GetAnySpaceID(); !space.empty()) proxy->IsLoaded(space);
}

// Cool-downs.

Ptr<AdSystem::ModuleScheduler> AdSystem::MakeTimer(int adID, int playType) {
  // Callers set one of the two ids and leave the other 0, which is how ScheduleCallback tells the
  // kinds apart.
  Ptr<ModuleScheduler> timer = Make<ModuleScheduler>();
  timer->adID = adID;
  timer->playType = playType;
  return timer;
}

void AdSystem::StartPublicScheduler(ADPlayType playType) {
  const int type = static_cast<int>(playType);
  Ptr<ModuleScheduler>& timer = m_publicSchedulerDic.GetOrAdd(type);
  if (!timer) timer = MakeTimer(0, type);
  // A timer has one schedule at a time; left running, the old one would end the new cool-down
  // early.
  if (timer->isCDing) Scheduler::GetInstance().Unschedule(timer->schedulerID);
  const float seconds = Data.GetPublicCDTime(m_userRank, playType);
  if (seconds <= 0) {
    timer->isCDing = false;
    timer->schedulerID = -1;
    // Even with no cool-down the end is announced, so that adverts of this type still get their
    // ready message.
    return AdPublicCDEnd(type);
  }
  StartSchedule(*timer, static_cast<int>(seconds * 1000));
}

void AdSystem::StartModuleScheduler(int adID) {
  Ptr<ModuleScheduler>& timer = m_moduleSchedulerDic.GetOrAdd(adID);
  if (!timer) timer = MakeTimer(adID, 0);
  if (timer->isCDing) Scheduler::GetInstance().Unschedule(timer->schedulerID);
  const AdTableData* row = Data.GetAdTableData(m_userRank, adID);
  if (!row) return;
  // Below one second the advert has no cool-down of its own, and PublicCD is not applied to it
  // here either.
  if (row->CD < 1) {
    timer->isCDing = false;
    timer->schedulerID = -1;
    return AdModuleCDEnd(adID);
  }
  // The advert's own wait is added to the shared one: PublicCD 1.5 and CD 60 give 1500 + 60000 =
  // 61500 milliseconds.
  StartSchedule(*timer, static_cast<int>(row->PublicCD * 1000) + row->CD * 1000);
}

// The callback keeps a plain pointer to the timer, so timers are reset in place and must not be
// erased from the maps while scheduled.
void AdSystem::StartSchedule(ModuleScheduler& timer, int milliseconds) {
  timer.isCDing = true;
  ModuleScheduler* const held = &timer;  // kept for the life of the process
  timer.schedulerID = Scheduler::GetInstance().Schedule(
      0, 1, milliseconds, {this, [this, held](int left) { ScheduleCallback(*held, left); }},
      TimeType::LocalTimeIngorePause);
}

void AdSystem::ScheduleCallback(ModuleScheduler& timer, int millisecondsLeft) {
  if (millisecondsLeft < 1) {
    // The flag has to be down before the ready checks run, since AdIsReady refuses while isCDing
    // is set.
    timer.schedulerID = -1;
    timer.isCDing = false;
    if (timer.adID != 0) AdModuleCDEnd(timer.adID);
    if (timer.playType != 0) AdPublicCDEnd(timer.playType);
  }
  // Listeners hear only changes of the whole second: 61500 ms reports 61, and nothing more is sent
  // until the value falls below 61000. From 999 ms down the value is 0, so a countdown of 0 can
  // arrive shortly before the cool-down ends; MSG_AD_READY is the sign that the advert can be
  // shown.
  const int seconds = millisecondsLeft / 1000;
  if (seconds == timer.countdown) return;
  timer.countdown = seconds;
  if (timer.adID != 0) Notify(MSG_AD_COUNTDOWN, timer.adID, seconds);
}

// Readiness is judged after the frame has passed, not now, so a cool-down started in the meantime
// still holds the message back.
void AdSystem::AdModuleCDEnd(int adID) {
  StartRoutine(this, AfterAFrame({this, [this, adID] {
                                    if (AdIsReady(adID, true)) Notify(MSG_AD_READY, adID);
                                  }}));
}

void AdSystem::AdPublicCDEnd(int playType) {
  StartRoutine(this, AfterAFrame({this, [this, playType] {
                                    // The ids come from every user layer; AdIsReady drops those
                                    // without a row for this player, and those whose own cool-down
                                    // is still running.
                                    for (const int adID : Data.GetAdIdsByPlayType(static_cast<ADPlayType>(playType))) {
                                      if (AdIsReady(adID, true)) Notify(MSG_AD_READY, adID);
                                    }
                                  }}));
}

int AdSystem::GetModuleSchedulerCountdown(int adID) const {
  const Ptr<ModuleScheduler>* timer = m_moduleSchedulerDic.Find(adID);
  // A finished timer stays in the map, so the result after a cool-down is 0, not -1.
  return timer ? (*timer)->countdown : -1;
}

// Analytics.

void AdSystem::NotifyBI(int adID, eBI_AD_STEP step, const VumAd* ad) const {
  // Without a row, as before Init, the play cap is left out of the event. Steps reported without
  // an advert send "code=,msg=" as the error and leave the platform out.
  const AdTableData* row = GetAdTableData(adID);
  const std::string error =
      Format("code={0},msg={1}", ad ? ad->error.code : std::string(), ad ? ad->error.message : std::string());
  BIEventHelper::SendBIEventAd(std::to_string(adID), std::to_string(static_cast<int>(step)), error,
                               row ? MaybeText(std::to_string(row->MaxTimes)) : std::nullopt,
                               ad ? MaybeText(ad->platformDesc) : std::nullopt,
                               ad ? MaybeText(ad->platformId) : std::nullopt);
}

// Tracking consent.

bool AdSystem::IsShowAuthorizationTipsButton() const { return AppTrackingTransparency::NeedMakeRequest(); }

void AdSystem::EvocationSetting() { Logger::Log("@AD AdSystem EvocationSetting !"); }

void AdSystem::OpenAdTest() { proxy->OpenAdTest(); }

}  // namespace fern
