/*
 * Forwards the calls to one notification object, the Android variant, made with the controller.
 */
#include "account/notifications/notification_controller.h"

namespace fern {

NotificationController::NotificationController() : notification(Make<AndroidNotification>()) {}

bool NotificationController::EnableNotification() { return notification && notification->EnableNotification(); }

void NotificationController::Init() { notification->Init(); }

void NotificationController::Register() { notification->Register(); }

void NotificationController::DispatchNotification() { notification->DispatchNotification(); }

void NotificationController::Reset() { notification->Reset(); }

// The object that dispatches also holds the producers, so one added through this pointer is asked
// at the next dispatch.
Ptr<INotify> NotificationController::Handler() const { return notification; }

}  // namespace fern
