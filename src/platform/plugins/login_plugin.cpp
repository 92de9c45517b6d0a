#include "platform/plugins/login_plugin.h"

#include "platform/plugins/pretend_login.h"

namespace fern::platform {
namespace {

// Never destroyed, so that nothing depends on the order in which statics go.
Ptr<ILoginPlugin>& Slot() {
  static auto* const slot = new Ptr<ILoginPlugin>(Make<PretendLogin>());
  return *slot;
}

}  // namespace

ILoginPlugin& ILoginPlugin::Current() { return *Slot(); }

void ILoginPlugin::Install(const Ptr<ILoginPlugin>& plugin) { Slot() = plugin; }

}  // namespace fern::platform
