#pragma once

#include "account/notifications/native_notification_handler.h"
#include "core/change_user.h"

namespace fern {

// Where features sign up to contribute to the phone's local notifications. They stay signed up across accounts.
class EventHub : public Object, public IServiceHandler {
 public:
  void ChangeUser() override {}

  const Ptr<NativeNotificationHandler> notificationHandler = Make<NativeNotificationHandler>();
};

}  // namespace fern
