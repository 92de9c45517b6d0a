#pragma once

#include <string>
#include <vector>

#include "base/object.h"
#include "core/time/date_time.h"

namespace fern {

// One local notification, already localised.
struct NotificationMessage {
  enum class NotificationDateMode { DateTime = 0, TimeSpan = 1 };

  std::string title;
  std::string message;
  DateTime dateTime;      // at Greenwich; a message whose time was never set lies in the past
  bool isRepeat = false;  // again every 24 hours after its first firing
  NotificationDateMode DateMode = NotificationDateMode::DateTime;
  double timeSpanSeconds = 0;  // from the moment it is sent

  void SetTimeSpan(double seconds) {
    timeSpanSeconds = seconds;
    DateMode = NotificationDateMode::TimeSpan;
  }
};

// The notifications that one producer wants scheduled.
class NotificationBody : public Object {
 public:
  void AddMsg(const NotificationMessage& message) { Msgs.push_back(message); }
  void Clear() { Msgs.clear(); }

  std::vector<NotificationMessage> Msgs;
};

}  // namespace fern
