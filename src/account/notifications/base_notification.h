#pragma once

#include <string>
#include <vector>

#include "account/notifications/native_notification_handler.h"

namespace fern {

struct NotificationMessage;

// What the game asks of a platform's local notifications.
class INotification {
 public:
  virtual ~INotification() = default;

  virtual bool EnableNotification() = 0;
  virtual void Init() = 0;
  virtual void Register() = 0;
  // Asks every producer and hands their messages to the phone.
  virtual void DispatchNotification() = 0;
  // Withdraws every notification of the game.
  virtual void Reset() = 0;
};

// The producers and the badge that every platform keeps.
class BaseNotification : public Object, public INotification, public INotify {
 public:
  const std::vector<DelMessageHandler>& Handler() const override { return _handler; }
  void SetHandler(std::vector<DelMessageHandler> producers) override { _handler = std::move(producers); }

  void DispatchNotification() override { ++_badgeNumber; }
  void Init() override {}
  void Register() override {}
  void Reset() override { _badgeNumber = 0; }

  int BadgeNumber() const { return _badgeNumber; }
  // "notification" and the next run-time id of that kind.
  static std::string CreateNotifIdentity(int type);

 protected:
  // Asks each producer in the order they were added, and hands each message that it adds to the sender.
  void AskProducers(const Action<const NotificationMessage&>& send) const;

 private:
  std::vector<DelMessageHandler> _handler;
  int _badgeNumber = 0;
  std::string _idHeader;
};

// The variant that the game uses: it sends on the phone's notification channel through the notification plug-in
// (the pretend one on the desktop).
class AndroidNotification : public BaseNotification {
 public:
  static constexpr char kChannelId[] = "1000";

  bool EnableNotification() override { return true; }
  void Init() override;
  void DispatchNotification() override;
  void Reset() override;

  // The rule of one message: a time span counts from now; a date not later than now is dropped.
  static void SendNotification(const NotificationMessage& message);
};

// Asks the producers and sends nothing: the phone's own prompt decides.
class iOSNotification : public BaseNotification {
 public:
  bool EnableNotification() override { return false; }
  void DispatchNotification() override;
};

// Asks the producers, logs one line for each, and sends nothing.
class WinNotification : public BaseNotification {
 public:
  bool EnableNotification() override { return false; }
  void DispatchNotification() override;
};

}  // namespace fern
