/*
 * Reports notifications as off, and lets sign-ins, user changes and group unlocks pass without
 * effect.
 */
#include "account/notifications/notification_push_system.h"

namespace fern {

bool NotificationPushSystem::IsEnabled() const { return false; }

void NotificationPushSystem::ChangeUser() {}

void NotificationPushSystem::Init() {}

void NotificationPushSystem::UnlockGroup(int, int) {}

}  // namespace fern
