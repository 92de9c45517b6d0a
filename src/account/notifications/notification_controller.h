#pragma once

#include "base/object.h"
#include "core/change_user.h"

namespace fern {

class INotify;

// Schedules and withdraws the game's local notifications.
class NotificationController : public Object {
 public:
  void Init();
  void Register();
  void DispatchNotification();
  // Cancels every notification that is scheduled.
  void Reset();
  Ptr<INotify> Handler() const;
};

// The locator's way to the controller.
class NativeNotificationInfo : public Object, public IServiceHandler {
 public:
  explicit NativeNotificationInfo(const Ptr<NotificationController>& notifications) : controller(notifications) {}

  void ChangeUser() override {}

 private:
  Ptr<NotificationController> controller;
};

}  // namespace fern
