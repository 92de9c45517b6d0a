#pragma once

#include "base/object.h"
#include "core/change_user.h"

namespace fern {

class NativeNotificationHandler;

// Where features sign up to contribute to the phone's local notifications. They stay signed up across accounts.
class EventHub : public Object, public IServiceHandler {
 public:
  EventHub();

  void ChangeUser() override {}

  const Ptr<NativeNotificationHandler> notificationHandler;
};

}  // namespace fern
