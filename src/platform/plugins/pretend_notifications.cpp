/*
 * Notifications wait in a list until a step in the Services phase finds their time reached; they
 * then go to the shown list and to the screen, or to the log if no screen is set. Cancelling runs
 * the same check first and moves what is left to the withdrawn list. The screen is shared by the
 * whole program, not held by each plug-in.
 */
#include "platform/plugins/pretend_notifications.h"

#include "platform/app/application.h"
#include "platform/app/clock.h"
#include "platform/app/log.h"

namespace fern::platform {
namespace {

PretendNotifications::Screen& HeldScreen() {
  static auto* const screen = new PretendNotifications::Screen;
  return *screen;
}

}  // namespace

void PretendNotifications::SetScreen(const Screen& screen) { HeldScreen() = screen; }

PretendNotifications::PretendNotifications() {
  Application::AddStep(FramePhase::Services, {this, &PretendNotifications::ShowDue});
}

void PretendNotifications::RegisterChannel(const NotificationChannel& channel) {
  for (NotificationChannel& known : channels) {
    if (known.id == channel.id) {
      known = channel;
      return;
    }
  }
  channels.push_back(channel);
}

int PretendNotifications::Send(const LocalNotification& notification) {
  scheduled.push_back(notification);
  return nextId++;
}

void PretendNotifications::CancelAll() {
  ++cancelCalls;
  // What came due while the game was away is what the phone would have shown meanwhile.
  ShowDue();
  withdrawn.insert(withdrawn.end(), scheduled.begin(), scheduled.end());
  scheduled.clear();
}

void PretendNotifications::ShowDue() {
  if (scheduled.empty()) return;
  const int64_t now = Clock::UnixSeconds();
  // The due ones are copied out and the schedule is settled before anything is shown, so a screen
  // that calls Send or CancelAll cannot upset the loop or get the same one twice.
  std::vector<LocalNotification> due;
  for (LocalNotification& notification : scheduled) {
    if (notification.fireAtUnixSeconds > now) continue;
    due.push_back(notification);
    // Missed periods are skipped, not shown one by one: due at 100 with a period of 60 and now
    // 250, it moves through 160 and 220 to 280.
    if (notification.repeatSeconds > 0) {
      while (notification.fireAtUnixSeconds <= now) notification.fireAtUnixSeconds += notification.repeatSeconds;
    }
  }
  if (due.empty()) return;
  std::erase_if(scheduled, [now](const LocalNotification& notification) {
    return notification.repeatSeconds <= 0 && notification.fireAtUnixSeconds <= now;
  });
  for (const LocalNotification& notification : due) {
    shown.push_back(notification);
    if (HeldScreen()) {
      HeldScreen()(notification);
    } else {
      Log::Info("pretend notification: " + notification.title + ": " + notification.text);
    }
  }
}

}  // namespace fern::platform
