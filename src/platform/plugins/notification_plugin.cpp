#include "platform/plugins/notification_plugin.h"

#include "platform/plugins/pretend_notifications.h"

namespace fern::platform {
namespace {

// Never destroyed, so that nothing depends on the order in which statics go.
Ptr<INotificationPlugin>& Slot() {
  static auto* const slot = new Ptr<INotificationPlugin>(Make<PretendNotifications>());
  return *slot;
}

}  // namespace

INotificationPlugin& INotificationPlugin::Current() { return *Slot(); }

void INotificationPlugin::Install(const Ptr<INotificationPlugin>& plugin) { Slot() = plugin; }

}  // namespace fern::platform
