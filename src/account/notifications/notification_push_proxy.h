#pragma once

#include "base/object.h"

namespace fern {

// Remembers when the player was asked to allow notifications.
class NotificationPushProxy : public Object {
 public:
  void LoginOrNewDay();
};

}  // namespace fern
