#pragma once

#include <vector>

#include "base/delegate.h"

namespace fern {

class NotificationBody;

// A producer of local notifications: it adds its messages to the body that it is given.
using DelMessageHandler = Action<NotificationBody&>;

// Holds the producers that are asked when the game goes to the background.
class INotify {
 public:
  virtual ~INotify() = default;

  virtual const std::vector<DelMessageHandler>& Handler() const = 0;
  virtual void SetHandler(std::vector<DelMessageHandler> producers) = 0;
};

// Adds and removes producers on the one list that it is bound to.
template <class Producer>
class BaseHandler : public Object {
 public:
  virtual void SetHandler(const Ptr<INotify>& notify) { bound = notify; }
  virtual void AddListener(const Producer& producer) {
    if (!bound || !producer) return;
    std::vector<Producer> producers = bound->Handler();
    producers.push_back(producer);
    bound->SetHandler(std::move(producers));
  }
  // The last one added of that producer; one that is not there is ignored.
  virtual void RemoveListener(const Producer& producer) {
    if (!bound) return;
    std::vector<Producer> producers = bound->Handler();
    for (auto it = producers.rbegin(); it != producers.rend(); ++it) {
      if (*it == producer) {
        producers.erase(std::next(it).base());
        bound->SetHandler(std::move(producers));
        return;
      }
    }
  }

 private:
  Ptr<INotify> bound;
};

// The one handler of the game's local notifications, kept by the event hub.
class NativeNotificationHandler : public BaseHandler<DelMessageHandler> {
 public:
  using DelMessageHandler = fern::DelMessageHandler;
};

}  // namespace fern
