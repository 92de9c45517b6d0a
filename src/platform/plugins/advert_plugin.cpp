#include "platform/plugins/advert_plugin.h"

#include "platform/plugins/pretend_adverts.h"

namespace fern::platform {
namespace {

// Never destroyed, so that nothing depends on the order in which statics go.
Ptr<IAdvertPlugin>& Slot() {
  static auto* const slot = new Ptr<IAdvertPlugin>(Make<PretendAdverts>());
  return *slot;
}

}  // namespace

IAdvertPlugin& IAdvertPlugin::Current() { return *Slot(); }

void IAdvertPlugin::Install(const Ptr<IAdvertPlugin>& plugin) { Slot() = plugin; }

}  // namespace fern::platform
