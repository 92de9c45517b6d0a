#pragma once

#include <string>
#include <vector>

#include "base/object.h"
#include "core/time/date_time.h"

namespace fern {

// One local notification, already localised.
struct NotificationMessage {
  std::string title;
  std::string message;
  DateTime dateTime;      // at Greenwich
  bool isRepeat = false;  // again every day at that time
};

// The notifications that one producer wants scheduled.
class NotificationBody : public Object {
 public:
  void AddMsg(const NotificationMessage& message) { Msgs.push_back(message); }

  std::vector<NotificationMessage> Msgs;
};

}  // namespace fern
