/*
 * Leaves the controller's operations empty: nothing is scheduled or cancelled, and Handler gives a
 * null pointer.
 */
#include "account/notifications/notification_controller.h"

namespace fern {

void NotificationController::Init() {}

void NotificationController::Register() {}

void NotificationController::DispatchNotification() {}

void NotificationController::Reset() {}

Ptr<INotify> NotificationController::Handler() const { return nullptr; }

}  // namespace fern
