/*
 * Makes the notification handler once; it lives as long as the hub.
 */
#include "core/services/event_hub.h"

#include "account/notifications/native_notification_handler.h"

namespace fern {

EventHub::EventHub() : notificationHandler(Make<NativeNotificationHandler>()) {}

}  // namespace fern
