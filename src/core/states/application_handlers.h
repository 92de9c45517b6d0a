#pragma once

#include "core/bus/subscriptions.h"

namespace fern {

class NativeNotificationHandler;
class NotificationBody;
class NotificationController;

// Answers the messages that concern the whole application, whichever state it is in: leaving and returning, quitting
// and logging out.
class ApplicationHandlers : public Object {
 public:
  ApplicationHandlers();

  void Release();

  // Reminds a player who stays away to come back, every third day.
  static void OnOpenNotification(NotificationBody& body);

 private:
  void PublishNotifications();

  void OnSystemLeave(bool leave);
  void OnSystemPause(bool leave, int64_t intervalTime);
  void OnSystemQuit();
  void OnNotificationREG();
  void OnGameLogout(bool success);
  void OnNotifyUserADType();
  void OnJump2Store();

  Ptr<NotificationController> notificationCtl;
  Ptr<NativeNotificationHandler> notificationHandler;
  Subscriptions subscriptions;
};

}  // namespace fern
