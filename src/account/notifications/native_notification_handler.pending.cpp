/*
 * Gives the handler's three operations empty bodies, so no list is bound and no producer kept.
 */
#include "account/notifications/native_notification_handler.h"

namespace fern {

void NativeNotificationHandler::SetHandler(const Ptr<INotify>&) {}

void NativeNotificationHandler::AddListener(const DelMessageHandler&) {}

void NativeNotificationHandler::RemoveListener(const DelMessageHandler&) {}

}  // namespace fern
