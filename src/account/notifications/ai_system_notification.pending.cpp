/*
 * Defines both producers with empty bodies, so neither adds a message.
 */
#include "account/notifications/ai_system_notification.h"

namespace fern {

void AISystemNotification::MiracleReap(NotificationBody&) {}

void AISystemNotification::BuildNoBindDone(NotificationBody&) {}

}  // namespace fern
