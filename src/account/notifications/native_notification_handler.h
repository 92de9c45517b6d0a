#pragma once

#include "base/delegate.h"

namespace fern {

class INotify;
class NotificationBody;

// Keeps the producers that are asked for local notifications when the game goes to the background.
class NativeNotificationHandler : public Object {
 public:
  // Adds its messages to the body that it is given.
  using DelMessageHandler = Action<NotificationBody&>;

  void SetHandler(const Ptr<INotify>& notify);
  void AddListener(const DelMessageHandler& producer);
  void RemoveListener(const DelMessageHandler& producer);
};

}  // namespace fern
