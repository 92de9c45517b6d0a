#pragma once

#include "account/notifications/base_notification.h"
#include "core/change_user.h"

namespace fern {

// Schedules and withdraws the game's local notifications.
class NotificationController : public Object, public INotification {
 public:
  NotificationController();

  bool EnableNotification() override;
  void Init() override;
  void Register() override;
  void DispatchNotification() override;
  // Cancels every notification that is scheduled.
  void Reset() override;
  Ptr<INotify> Handler() const;

 private:
  Ptr<BaseNotification> notification;
};

// The locator's way to the controller. It lives on across account switches.
class NativeNotificationInfo : public Object, public IServiceHandler {
 public:
  explicit NativeNotificationInfo(const Ptr<NotificationController>& notifications) : controller(notifications) {}

  bool EnableNotification() const { return controller && controller->EnableNotification(); }
  void ChangeUser() override {}

 private:
  Ptr<NotificationController> controller;
};

}  // namespace fern
