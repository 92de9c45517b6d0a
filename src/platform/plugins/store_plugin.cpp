#include "platform/plugins/store_plugin.h"

#include "platform/plugins/pretend_store.h"

namespace fern::platform {
namespace {

// Never destroyed, so that nothing depends on the order in which statics go.
Ptr<IStorePlugin>& Slot() {
  static auto* const slot = new Ptr<IStorePlugin>(Make<PretendStore>());
  return *slot;
}

}  // namespace

IStorePlugin& IStorePlugin::Current() { return *Slot(); }

void IStorePlugin::Install(const Ptr<IStorePlugin>& plugin) { Slot() = plugin; }

}  // namespace fern::platform
