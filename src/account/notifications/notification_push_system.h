#pragma once

#include "core/singleton.h"

namespace fern {

// Schedules the phone's local notifications.
class NotificationPushSystem : public SingletonObject<NotificationPushSystem> {
 public:
  bool IsEnabled() const;
  // Once a run.
  void Init();
  // A plot of a map has opened, which may change what a reminder says.
  void UnlockGroup(int levelId, int groupId);
  void ChangeUser() override;
};

}  // namespace fern
