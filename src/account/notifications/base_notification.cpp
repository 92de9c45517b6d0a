/*
 * Collects messages from the registered producers and, in the Android variant, schedules them
 * through the notification plug-in. A dispatch raises the badge number, gives each producer an
 * empty body and passes what it added to the sender, which works out a firing time or drops the
 * message. The iOS variant asks the producers but discards the messages, and the Windows one logs
 * their number. Init registers the channel that each sent notification names, so it belongs before
 * the first dispatch.
 */
#include "account/notifications/base_notification.h"

#include "account/notifications/notification_body.h"
#include "base/format.h"
#include "core/logger.h"
#include "persistence/identity_builder.h"
#include "platform/app/clock.h"
#include "platform/plugins/notification_plugin.h"

namespace fern {
namespace {

constexpr int64_t kRepeatSeconds = 24 * 3600;

// Serves the log lines only; the plug-in receives plain seconds since 1970.
std::string Local(int64_t unixSeconds) {
  return DateTime::FromMilliseconds(unixSeconds * 1000).ToLocalTime().ToString();
}

}  // namespace

std::string BaseNotification::CreateNotifIdentity(int type) {
  // An id of 7 gives "notification7".
  return Format("notification{0}", IdentityBuilder::GetInstance().DistributionRuntimeID(type));
}

void BaseNotification::AskProducers(const Action<const NotificationMessage&>& send) const {
  if (_handler.empty()) return;
  // A producer may come or go while the others are asked.
  const std::vector<DelMessageHandler> producers = _handler;
  for (const DelMessageHandler& producer : producers) {
    // A fresh body for each producer keeps one producer's messages from being sent again with the
    // next one's.
    NotificationBody body;
    producer(body);
    for (const NotificationMessage& message : body.Msgs) send(message);
    body.Clear();
  }
}

void AndroidNotification::Init() {
  Logger::Log("推送消息注册");
  platform::INotificationPlugin::Current().RegisterChannel({.id = kChannelId,
                                                            .name = "NOTIFICATION",
                                                            .description = "DESCRIPTION",
                                                            .importance = 4,
                                                            .bypassDoNotDisturb = true,
                                                            .showBadge = false,
                                                            .lights = false,
                                                            .vibration = true,
                                                            .publicOnLockScreen = true});
}

void AndroidNotification::DispatchNotification() {
  // The badge rises by one for a dispatch, however many messages follow. Nothing is withdrawn
  // here; that is left to Reset.
  BaseNotification::DispatchNotification();
  AskProducers(Action<const NotificationMessage&>::Unowned(&AndroidNotification::SendNotification));
}

void AndroidNotification::Reset() {
  BaseNotification::Reset();
  Logger::Log("删除推送消息");
  platform::INotificationPlugin::Current().CancelAll();
}

void AndroidNotification::SendNotification(const NotificationMessage& message) {
  platform::LocalNotification notification{.channelId = kChannelId,
                                           .title = message.title,
                                           .text = message.message,
                                           .smallIcon = "notifyiconsmall",
                                           .largeIcon = "notifyiconlarge",
                                           .repeatSeconds = message.isRepeat ? kRepeatSeconds : 0};
  const int64_t now = platform::Clock::UnixSeconds();
  switch (message.DateMode) {
    case NotificationMessage::NotificationDateMode::TimeSpan:
      // The span loses its fraction: 90.7 seconds sent at 1000 fire at 1090.
      notification.fireAtUnixSeconds = now + static_cast<int64_t>(message.timeSpanSeconds);
      Logger::Log("推送消息 TimeSpan:", message.title, " ", message.message, " ", Local(notification.fireAtUnixSeconds),
                  "   nowTime:", Local(now));
      break;
    case NotificationMessage::NotificationDateMode::DateTime:
      notification.fireAtUnixSeconds = message.dateTime.Milliseconds() / 1000;
      // Compared in milliseconds, because whole seconds are too coarse: at 10500 a date of 10800
      // is still ahead, but in seconds both would be 10 and the message would be dropped.
      if (message.dateTime.Milliseconds() <= platform::Clock::UnixMilliseconds()) {
        Logger::Log("无效的推送,", message.title, " ", message.message, " ", Local(notification.fireAtUnixSeconds),
                    "   nowTime:", Local(now));
        return;
      }
      Logger::Log("推送消息 DateTime:", message.title, " ", message.message, " ", Local(notification.fireAtUnixSeconds),
                  "   nowTime:", Local(now));
      break;
    // A mode outside the enum has no firing time, so nothing is sent.
    default: return;
  }
  platform::INotificationPlugin::Current().Send(notification);
}

void iOSNotification::DispatchNotification() {
  BaseNotification::DispatchNotification();
  // The producers still run, with any effects of their own; only the sending is empty.
  AskProducers(Action<const NotificationMessage&>::Unowned([](const NotificationMessage&) {}));
}

void WinNotification::DispatchNotification() {
  BaseNotification::DispatchNotification();
  // A copy, so that a producer that changes the list while it is asked disturbs neither the loop
  // nor the logged index.
  const std::vector<DelMessageHandler> producers = Handler();
  for (size_t i = 0; i < producers.size(); ++i) {
    NotificationBody body;
    producers[i](body);
    Logger::Log("notification producer ", i, ": ", body.Msgs.size(), " messages");
  }
}

}  // namespace fern
