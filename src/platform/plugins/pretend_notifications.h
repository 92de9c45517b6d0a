#pragma once

#include <vector>

#include "base/delegate.h"
#include "platform/plugins/notification_plugin.h"

namespace fern::platform {

// Stands in for the phone's notification service on the desktop. It keeps what it is given and what it withdraws, so
// that a developer and the tests can see what a phone would have shown. A notification whose time comes while the
// game runs, or came while it was away and is withdrawn on its return, is shown once through the screen that the game
// supplies with SetScreen, which must say that it is pretend.
class PretendNotifications : public Object, public INotificationPlugin {
 public:
  using Screen = Action<const LocalNotification&>;
  static void SetScreen(const Screen& screen);

  PretendNotifications();

  void RegisterChannel(const NotificationChannel& channel) override;
  int Send(const LocalNotification& notification) override;
  void CancelAll() override;
  bool IsPretend() const override { return true; }

  const std::vector<NotificationChannel>& Channels() const { return channels; }
  // What is scheduled now, in the order it was given.
  const std::vector<LocalNotification>& Scheduled() const { return scheduled; }
  // Everything that was ever withdrawn, and everything shown, oldest first.
  const std::vector<LocalNotification>& Withdrawn() const { return withdrawn; }
  const std::vector<LocalNotification>& Shown() const { return shown; }
  int CancelCalls() const { return cancelCalls; }

 private:
  // Shows what is due; a repeating one is due again a period later.
  void ShowDue();

  std::vector<NotificationChannel> channels;
  std::vector<LocalNotification> scheduled;
  std::vector<LocalNotification> withdrawn;
  std::vector<LocalNotification> shown;
  int nextId = 1;
  int cancelCalls = 0;
};

}  // namespace fern::platform
