#pragma once

#include <cstdint>
#include <string>

#include "core/bus/subscriptions.h"
#include "core/change_user.h"
#include "core/time/scheduled_timer.h"
#include "net/network_connect.h"

namespace fern {

// Decides whether the device's clock can be trusted, by comparing it with the web service's. Features bound to a date
// skip their work while it is not Valid.
class Realtime : public Object, public IServiceHandler {
 public:
  enum class RequestTimeStage { Fail, Succeed, Wait };
  using DelInformationChanged = Action<bool, int64_t>;     // valid, the current time
  using DelRequested = Action<RequestTimeStage, int64_t>;  // stage, the server's time

  Realtime();

  // Checks the clock again while it is trusted. Once it is not, only a good reply restores it.
  bool Valid();
  void SetValid(bool trusted);
  // Milliseconds: the device's clock, and the last reply's (0 before the first).
  int64_t GetCurrentTime() const;
  int64_t GetServerTime() const { return serverTime; }

  // Also happens every 15 seconds and when the focus returns.
  void RequestServerTime();
  void OnReqHeadDate(ConnectStage stage, const std::string& req, int64_t code);

  void AddInfomationChangeListener(const DelInformationChanged& listener);
  void RemoveInfomationChangeListener(const DelInformationChanged& listener);
  void AddRequestedListener(const DelRequested& listener);
  void RemoveRequestedListener(const DelRequested& listener);

  // Stops asking and listening; the next login makes a new one.
  void ChangeUser() override;

  bool GMModify = false;

 private:
  bool CheckValid() const;
  void ReadReply(const std::string& req, int64_t code);
  void OnSystemLeave(bool leave);
  void ScheduleAutoRequest();
  void OnAutoRequest();

  bool valid = true;
  int64_t serverTime = 0;
  Event<void(bool, int64_t)> onInfoChanged;
  Event<void(RequestTimeStage, int64_t)> onRequested;
  ScheduledTimer autoRequest;
  Subscriptions subscriptions;
};

}  // namespace fern
