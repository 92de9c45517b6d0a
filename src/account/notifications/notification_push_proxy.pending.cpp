/*
 * Gives the new-day call an empty body, so it changes nothing.
 */
#include "account/notifications/notification_push_proxy.h"

namespace fern {

void NotificationPushProxy::LoginOrNewDay() {}

}  // namespace fern
