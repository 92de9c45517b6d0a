#include "account/login_statistics.h"

#include "account/messages.h"
#include "ads_analytics/messages.h"
#include "core/game_server.h"
#include "core/time/realtime.h"
#include "platform/app/clock.h"
#include "tasks/messages.h"

namespace fern {

void LoginStatisticsData::ListFields(FieldList& fields) {
  fields.Add("_loginCount", LoginCount);
  fields.Add("firstLoginGameTimeStamp", firstLoginGameTimeStamp);
  fields.Add("_lastLoginGameTimeStamp", LastLoginGameTimeStamp);
  fields.Add("_loginCalendarList", LoginCalendarList);
}

LoginStatisticsController::LoginStatisticsController(LoginStatisticsData& record) : data(record) {}

void LoginStatisticsController::RegisterEvent() {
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
  ++data.LoginCount;
  data.SyncData();
  if (const Ptr<Realtime>& realtime = GameServer::GetInstance().realtime) realtime->RequestServerTime();
}

void LoginStatisticsController::InformationChanged(bool valid, int64_t now) {
  if (!valid) return;
  StatisticsLogin(now);
  RefreshLoginCalendar(now);
}

void LoginStatisticsController::StatisticsLogin(int64_t now) {
  if (!_isLogin) return;
  if (data.firstLoginGameTimeStamp <= 0) {
    data.firstLoginGameTimeStamp = now;
    data.SyncData();
  }
  if (_isStatisticsLogin) return;
  _isStatisticsLogin = true;
  data.LastLoginGameTimeStamp = now;
  data.SyncData();
}

void LoginStatisticsController::RefreshLoginCalendar(int64_t now) {
  const int64_t last = data.LoginCalendarList.empty() ? 0 : data.LoginCalendarList.back();
  if (last >= now) return;
  if (platform::Clock::ToLocal(last / 1000).DateNumber() != platform::Clock::ToLocal(now / 1000).DateNumber()) {
    data.LoginCalendarList.push_back(now);
    _onLineDaysEvent(static_cast<int>(data.LoginCalendarList.size()));
    data.SyncData();
  }
  Notify(MSG_TASK_NOTIFYTASK_LOGINTOTALDAYS, static_cast<int>(data.LoginCalendarList.size()));
}

LoginStatistics::LoginStatistics()
    : _loginStatitics(Make<LoginStatisticsData>()),
      _loginStatisticsController(Make<LoginStatisticsController>(*_loginStatitics)) {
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
