#pragma once

#include <cstdint>
#include <string>

#include "base/object.h"

namespace fern::platform {

// The phone's channel that the game's notifications arrive on, with how they are shown.
struct NotificationChannel {
  std::string id;
  std::string name;
  std::string description;
  int importance = 3;  // None 0, Low 2, Default 3, High 4
  bool bypassDoNotDisturb = false;
  bool showBadge = true;
  bool lights = true;
  bool vibration = true;
  bool publicOnLockScreen = false;
};

// One local notification, to be shown by the phone when its time comes, whether or not the game runs.
struct LocalNotification {
  std::string channelId;
  std::string title;
  std::string text;
  std::string smallIcon;
  std::string largeIcon;
  int64_t fireAtUnixSeconds = 0;
  int64_t repeatSeconds = 0;  // 0 for once
};

// The phone's local notification service. Called on the main thread.
class INotificationPlugin {
 public:
  // The plug-in in use: the pretend one, until another is installed.
  static INotificationPlugin& Current();
  static void Install(const Ptr<INotificationPlugin>& plugin);

  virtual ~INotificationPlugin() = default;

  virtual void RegisterChannel(const NotificationChannel& channel) = 0;
  // Answers the service's id of the notification.
  virtual int Send(const LocalNotification& notification) = 0;
  // Withdraws every notification of the game, scheduled or shown.
  virtual void CancelAll() = 0;

  // Whether the notifications are make-believe, which the player must be told.
  virtual bool IsPretend() const { return false; }
};

}  // namespace fern::platform
