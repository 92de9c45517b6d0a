#pragma once

#include <cstdint>
#include <string_view>

#include "base/event.h"
#include "core/bus/subscriptions.h"
#include "core/change_user.h"
#include "persistence/base_data.h"
#include "persistence/storage_list.h"

namespace fern {

class NVSNode;

// How often and on which local days the player came back. A day counts only on a trusted clock.
class LoginStatisticsData : public BaseData {
 public:
  void ListFields(FieldList& fields) override;

  int LoginCount = 0;
  int64_t firstLoginGameTimeStamp = 0;     // milliseconds; written once
  int64_t LastLoginGameTimeStamp = 0;      // once for each loaded account
  StorageList<int64_t> LoginCalendarList;  // one device time a local day, rising

  // The first day of the calendar; 0 before it has one.
  int64_t FirstLoginGameTimeStamp() const { return LoginCalendarList.empty() ? 0 : LoginCalendarList.front(); }
};

// Counts the entries into the game and adds a calendar day on each new local day that the trusted clock confirms.
class LoginStatisticsController : public Object {
 public:
  explicit LoginStatisticsController(LoginStatisticsData& record);
  void RegisterEvent();
  void UnRegisterEvent();
  void Release() { UnRegisterEvent(); }

  void AddOnLineDay(const Action<int>& listener) { _onLineDaysEvent.Add(listener); }
  void RemoveOnLineDay(const Action<int>& listener) { _onLineDaysEvent.Remove(listener); }

  // A game entry, and what the trusted clock reported.
  void Login();
  void InformationChanged(bool valid, int64_t now);

 private:
  void StatisticsLogin(int64_t now);
  void RefreshLoginCalendar(int64_t now);

  LoginStatisticsData& data;
  bool _isLogin = false;
  bool _isStatisticsLogin = false;
  Event<void(int)> _onLineDaysEvent;
  Subscriptions subscriptions;
  bool listening = false;
};

// The player's login days, which the shop, the packs, the tasks and the adverts read: GameServer's loginStatistics.
class LoginStatistics : public Object, public IServiceHandler {
 public:
  LoginStatistics();

  void Init(const Ptr<NVSNode>& parent, std::string_view key, bool isRoot);
  bool HasArchive() const;
  void LoadArchive();
  void SyncData();
  void Destory();
  void ChangeUser() override;

  LoginStatisticsData& LoginStatiticsData() const { return *_loginStatitics; }
  LoginStatisticsController& Controller() const { return *_loginStatisticsController; }
  // In milliseconds; 0 when no day has been recorded.
  int64_t FirstLoginGameTimeStamp() const { return _loginStatitics->FirstLoginGameTimeStamp(); }
  // The number of days on which the player came back.
  int LoginDays() const { return static_cast<int>(_loginStatitics->LoginCalendarList.size()); }

 private:
  Ptr<LoginStatisticsData> _loginStatitics;
  Ptr<LoginStatisticsController> _loginStatisticsController;
};

}  // namespace fern
