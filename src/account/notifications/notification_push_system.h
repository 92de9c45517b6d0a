#pragma once

#include "core/singleton.h"

namespace fern {

// Schedules the phone's local notifications.
class NotificationPushSystem : public SingletonObject<NotificationPushSystem> {
 public:
  bool IsEnabled() const;
  // Once a run.
  void Init();
  void ChangeUser() override;
};

}  // namespace fern
