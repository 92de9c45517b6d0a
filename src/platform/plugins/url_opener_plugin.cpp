#include "platform/plugins/url_opener_plugin.h"

#include "base/text.h"
#include "platform/app/device.h"

namespace fern::platform {
namespace {

// Never destroyed, so that nothing depends on the order in which statics go.
Ptr<IUrlOpenerPlugin>& Slot() {
  static auto* const slot = new Ptr<IUrlOpenerPlugin>(Make<SystemUrlOpener>());
  return *slot;
}

}  // namespace

IUrlOpenerPlugin& IUrlOpenerPlugin::Current() { return *Slot(); }

void IUrlOpenerPlugin::Install(const Ptr<IUrlOpenerPlugin>& plugin) { Slot() = plugin; }

bool SystemUrlOpener::Open(std::string_view url) {
  const std::string lowered = ToLower(url);
  const bool web = lowered.starts_with("https://") || lowered.starts_with("http://") || lowered.starts_with("mailto:");
  Device::OpenUrl(url);  // which refuses any other kind, saying why
  return web;
}

}  // namespace fern::platform
