/*
 * Counts the player's entries into the game and keeps a calendar with one time for each local day
 * played. An entry arrives on the bus, raises the count at once and asks for the server time; the
 * answer comes back through InformationChanged, which fills the time stamps and the calendar. The
 * controller works by reference on the record that LoginStatistics owns. Construction starts the
 * listening, and both Destory and ChangeUser end it.
 */
#include "account/login_statistics.h"

#include "account/messages.h"
#include "ads_analytics/messages.h"
#include "core/game_constants.h"
#include "core/game_server.h"
#include "core/time/realtime.h"
#include "persistence/storage_manager.h"
#include "platform/app/clock.h"
#include "shop/grant_save.h"
#include "tasks/messages.h"

namespace fern {
namespace {

// The first login's time and a new day of the calendar come only once the trusted clock answers, often after the load
// has written the player; they reach the disk at once, so that a kill before the next save point does not lose them
// and the next start record another day in their place.
void WriteNow(LoginStatisticsData& data) {
  data.SyncData();
  StorageManager& storage = StorageManager::GetInstance();
  // Without a set-up storage and a loaded archive the tables are not written, and the record is
  // only synced.
  if (storage.IsSetup() && storage.ArchiveLoaded) SaveTablesNow({GameConstants::STORAGE_TABLE_LOGINSTATISTICS});
}

}  // namespace

void LoginStatisticsData::ListFields(FieldList& fields) {
  // The field firstLoginGameTimeStamp is separate from the method FirstLoginGameTimeStamp(), which
  // reads the front of the calendar.
  fields.Add("_loginCount", LoginCount);
  fields.Add("firstLoginGameTimeStamp", firstLoginGameTimeStamp);
  fields.Add("_lastLoginGameTimeStamp", LastLoginGameTimeStamp);
  fields.Add("_loginCalendarList", LoginCalendarList);
}

LoginStatisticsController::LoginStatisticsController(LoginStatisticsData& record) : data(record) {}

void LoginStatisticsController::RegisterEvent() {
  // The flag keeps the two methods paired: a repeated call adds no second listener, and
  // UnRegisterEvent does nothing unless this has run.
  if (listening) return;
  listening = true;
  if (const Ptr<Realtime>& realtime = GameServer::GetInstance().realtime)
    realtime->AddInfomationChangeListener({this, &LoginStatisticsController::InformationChanged});
  subscriptions.Add(MSG_BI_EVENT_LOGIN_ENTER_GAME, {this, &LoginStatisticsController::Login});
}

void LoginStatisticsController::UnRegisterEvent() {
  if (!listening) return;
  listening = false;
  if (const Ptr<Realtime>& realtime = GameServer::GetInstance().realtime)
    realtime->RemoveInfomationChangeListener({this, &LoginStatisticsController::InformationChanged});
  subscriptions.Clear();
}

void LoginStatisticsController::Login() {
  _isLogin = true;
  // Counts entries, not days: three entries on one day add 3 here and at most one time to the
  // calendar.
  ++data.LoginCount;
  data.SyncData();
  if (const Ptr<Realtime>& realtime = GameServer::GetInstance().realtime) realtime->RequestServerTime();
}

void LoginStatisticsController::InformationChanged(bool valid, int64_t now) {
  if (!valid) return;
  StatisticsLogin(now);
  // Unlike StatisticsLogin, the calendar does not wait for a game entry; a valid time is enough.
  RefreshLoginCalendar(now);
}

void LoginStatisticsController::StatisticsLogin(int64_t now) {
  if (!_isLogin) return;
  // Stands before the once-only test below because it has its own guard: a time already stored is
  // never replaced.
  if (data.firstLoginGameTimeStamp <= 0) {
    data.firstLoginGameTimeStamp = now;
    WriteNow(data);
  }
  if (_isStatisticsLogin) return;
  _isStatisticsLogin = true;
  data.LastLoginGameTimeStamp = now;
  data.SyncData();
}

void LoginStatisticsController::RefreshLoginCalendar(int64_t now) {
  const int64_t last = data.LoginCalendarList.empty() ? 0 : data.LoginCalendarList.back();
  // Keeps the list rising; a clock that went back adds nothing and notifies nobody.
  if (last >= now) return;
  // Local dates are compared, not elapsed time. In a zone at Greenwich time, 1700000000000 and
  // 1700006400000 lie under two hours apart but on both sides of midnight, so a day is added. An
  // empty list gives 0, a date in 1970, so the first day is added too.
  if (platform::Clock::ToLocal(last / 1000).DateNumber() != platform::Clock::ToLocal(now / 1000).DateNumber()) {
    data.LoginCalendarList.push_back(now);
    _onLineDaysEvent(static_cast<int>(data.LoginCalendarList.size()));
    WriteNow(data);
  }
  // Also sent when no day was added, so that the tasks hear the current total on each later time.
  Notify(MSG_TASK_NOTIFYTASK_LOGINTOTALDAYS, static_cast<int>(data.LoginCalendarList.size()));
}

LoginStatistics::LoginStatistics()
    : _loginStatitics(Make<LoginStatisticsData>()),
      _loginStatisticsController(Make<LoginStatisticsController>(*_loginStatitics)) {
  // The record is declared before the controller in the class and so is built first, as the
  // controller's reference needs.
  _loginStatisticsController->RegisterEvent();
}

void LoginStatistics::Init(const Ptr<NVSNode>& parent, std::string_view key, bool isRoot) {
  _loginStatitics->Init(parent, key, isRoot);
}

bool LoginStatistics::HasArchive() const { return _loginStatitics->HasArchive(); }

void LoginStatistics::LoadArchive() { _loginStatitics->LoadArchive(); }

void LoginStatistics::SyncData() { _loginStatitics->SyncData(); }

void LoginStatistics::Destory() { _loginStatisticsController->Release(); }

void LoginStatistics::ChangeUser() { _loginStatisticsController->Release(); }

}  // namespace fern
