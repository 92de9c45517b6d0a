/*
 * Decides on which days the rating and notification prompts open. Each check combines the settings
 * that ReadConfig loaded with the day and showing counts kept in the player's store, and a prompt
 * counts its showing before it asks for the popup. Init has to run first: until the settings are
 * read the spacing is 0 and both checks refuse. A scheduler task then counts down to just past the
 * next day boundary, tells the store of the new day and arms itself again through Refresh.
 */
#include "account/notifications/notification_push_system.h"

#include "account/notifications/notification_controller.h"
#include "account/notifications/notification_push_proxy.h"
#include "account/views/ui_appraise_pop_up_model.h"
#include "base/parse.h"
#include "config/base_config.h"
#include "core/bus/game_notifycation.h"
#include "core/game_server.h"
#include "core/messages.h"
#include "core/time/scheduler.h"
#include "level/level_persistent_controller.h"
#include "persistence/levels/level_cache_manager.h"
#include "persistence/player.h"
#include "platform/app/clock.h"
#include "ui/messages.h"
#include "ui/popups/ui_pure_text_pop_up_model.h"

namespace fern {
namespace {

constexpr int64_t kSecondsPerDay = 86400;
constexpr int64_t kPastMidnightSeconds = 2;

// A missing row, or a column that does not parse as a number, yields 0. A spacing or a number of
// times of 0 keeps that prompt shut.
void ReadRow(int row, int& spacing, int& times, int& group) {
  const TableRow config = BaseConfig(row);
  const auto read = [&config](const char* column) {
    if (!config) return 0;
    return TryParseInt(config.Text(column)).value_or(0);
  };
  spacing = read("Parameter1");
  times = read("Parameter2");
  group = read("Parameter3");
}

// Without a level cache or a save the milestone counts as not reached, so a check made too early
// refuses.
bool MilestoneReached(int groupId) {
  const Ptr<ILevelCacheProxy>& levels = GameServer::GetInstance().levelPersist;
  const Ptr<LevelPersistentController> save = levels ? levels->heroic() : nullptr;
  return save && save->IsUnlocked(groupId);
}

// The first day, and every day that the spacing divides.
bool DueOnDay(int days, int spacing) { return days > 0 && (days == 1 || days % spacing == 0); }

}  // namespace

Ptr<NotificationPushProxy> NotificationPushSystem::Store() {
  const Ptr<Player>& player = GameServer::GetInstance().player;
  return player ? player->notificationPushProxy : nullptr;
}

bool NotificationPushSystem::IsEnabled() const {
  const Ptr<NativeNotificationInfo>& info = GameServer::GetInstance().natNotifyInfo;
  return info && info->EnableNotification();
}

void NotificationPushSystem::ReadConfig() {
  ReadRow(kPushConfigRow, DaySpcace_notification, TotleTimes_notification, UnlockGroupID_notification);
  ReadRow(kAppraiseConfigRow, DaySpcace_appraise, TotleTimes_appraise, UnlockGroupID_appraise);
}

void NotificationPushSystem::Init() {
  if (m_alreadyInit) return;
  // Has to come before Refresh, because StartScheduler returns at once while this is false, as
  // ChangeUser leaves it.
  SchedulerIsValiable = true;
  ReadConfig();
  Refresh(false);
  m_alreadyInit = true;
}

void NotificationPushSystem::Refresh(bool jump) {
  Refresh_appraise(jump);
  StartScheduler();
}

void NotificationPushSystem::Refresh_appraise(bool jump) {
  if (CheckCondition_appraise(jump)) PopUpView_appraise();
}

void NotificationPushSystem::Refresh_notification(bool jump) {
  if (CheckCondition_notification(jump)) PopUpView_notification();
}

// A jump skips the milestone test and the start of the day count, but not the limits per day and
// in total.
bool NotificationPushSystem::CheckCondition_appraise(bool jump) {
  const Ptr<NotificationPushProxy> store = Store();
  if (!store) return false;
  if (!jump) {
    if (!MilestoneReached(UnlockGroupID_appraise)) return false;
    // Comes before the day count is read below, and runs at each check without a jump, not just
    // the first.
    store->ActivateTotleDays_AfterUnlockGroup_appraise();
  }
  // A spacing below 1 is turned away here, before DueOnDay divides by it.
  if (store->GetTodayHasPopUpPushView_appraise() || DaySpcace_appraise < 1) return false;
  if (store->GetPopUpPushViewTimes_appraise() >= TotleTimes_appraise) return false;
  // With a spacing of 3, days 1, 3, 6 and 9 are due, while days 0, 2 and 4 are not.
  return DueOnDay(store->GetTotleDays_AfterUnlockGroup_appraise(), DaySpcace_appraise);
}

bool NotificationPushSystem::CheckCondition_notification(bool jump) {
  const Ptr<NotificationPushProxy> store = Store();
  if (!store) return false;
  if (!jump) {
    // A player whose notifications are on has nothing to be asked for.
    if (IsEnabled()) return false;
    if (!MilestoneReached(UnlockGroupID_notification)) return false;
    store->ActivateTotleDays_AfterUnlockGroup();
  }
  if (store->GetTodayHasPopUpPushView() || DaySpcace_notification < 1) return false;
  if (store->GetPopUpPushViewTimes() >= TotleTimes_notification) return false;
  return DueOnDay(store->GetTotleDays_AfterUnlockGroup(), DaySpcace_notification);
}

void NotificationPushSystem::PopUpView_appraise() {
  if (const Ptr<NotificationPushProxy> store = Store()) store->PopUpPushViewOneTimes_appraise();
  Notify(MSG_UI_OPEN_POPUPPANEL, Ptr<UIPopUpBaseModel>(Make<UIAppraisePopUpModel>()));
}

void NotificationPushSystem::PopUpView_notification() {
  if (const Ptr<NotificationPushProxy> store = Store()) store->PopUpPushViewOneTimes();
  auto model = Make<UIPureTextPopUpModel>(UIPureTextPopUpModel::SubType::OPEN_PUSH_FUNCTION);
  model->clickBG_closeView = false;
  // Only OK sends the registration message. CANCLE has no callback, so declining leaves just the
  // showing counted above.
  model->AddButtonCB(PopUpButtonType::OK, Action<bool>::Unowned([](bool) { Notify(MSG_NOTIFICATION_REG); }));
  model->AddButtonCB(PopUpButtonType::CANCLE, nullptr);
  Notify(MSG_UI_OPEN_POPUPPANEL, Ptr<UIPopUpBaseModel>(model));
}

void NotificationPushSystem::UnlockGroup(int levelId, int groupId) {
  if (levelId != kMilestoneLevelId || groupId != UnlockGroupID_appraise) return;
  const Ptr<NotificationPushProxy> store = Store();
  if (!store) return;
  store->ActivateTotleDays_AfterUnlockGroup_appraise();
  // The event itself shows that the group is open, so the jump avoids asking the level save about
  // it.
  Refresh_appraise(true);
}

void NotificationPushSystem::StartScheduler() {
  if (!SchedulerIsValiable) return;
  const int64_t now = platform::Clock::UnixSeconds();
  // At second 86390 the next boundary is 86400, so next is 86402 and 12 runs remain. The remainder
  // ranges from 3 to 86402 and fits an int.
  const int64_t next = (now / kSecondsPerDay + 1) * kSecondsPerDay + kPastMidnightSeconds;
  const auto runs = static_cast<int>(next - now);
  Scheduler& scheduler = Scheduler::GetInstance();
  // Refresh arms the timer on each call, so the former task is dropped first and one countdown
  // remains.
  scheduler.Unschedule(m_schedulerID);
  m_schedulerID =
      scheduler.Schedule(0, 1000, runs, {this, &NotificationPushSystem::OnDailyTimer}, TimeType::LocalTimeIngorePause);
}

void NotificationPushSystem::OnDailyTimer(int left) {
  // The argument is the number of runs left; the earlier ticks do nothing.
  if (left != 0) return;
  // The store takes in the new day first, so that the check in Refresh reads its updated state.
  if (const Ptr<NotificationPushProxy> store = Store()) store->LoginOrNewDay();
  Refresh(true);
}

// The daily timer is armed again by the next sign-in's Init.
void NotificationPushSystem::ChangeUser() {
  // Keeps a later Refresh from arming the timer until Init sets this again.
  SchedulerIsValiable = false;
  m_alreadyInit = false;
  Scheduler::GetInstance().Unschedule(m_schedulerID);
  m_schedulerID = -1;
}

void NotificationPushSystem::Release() { ChangeUser(); }

}  // namespace fern
