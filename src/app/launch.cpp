#include "app/launch.h"

#include "account/user.h"
#include "app/game_setup.h"
#include "base/errors.h"
#include "base/ordered_map.h"
#include "core/game_constants.h"
#include "platform/app/application.h"
#include "platform/app/device.h"
#include "platform/app/files.h"
#include "platform/app/preferences.h"
#include "platform/app/settings.h"
#include "platform/assets/asset_store.h"
#include "platform/engine.h"
#include "services/stand_in_services.h"

namespace fern {

using namespace platform;

namespace {

constexpr const char* kAddressSettings[] = {"web.url",     "web.test_url", "cloud.url", "cloud.test_url",
                                            "version.url", "content.url",  "data.url"};
// Nothing can listen on port 0, so every request fails at once as a network error.
constexpr std::string_view kNowhere = "http://127.0.0.1:0";

std::string Rehost(std::string_view address, std::string_view host) {
  while (host.ends_with('/')) host.remove_suffix(1);
  const size_t path = address.find('/', address.find("://") + 3);
  return std::string(host).append(path == address.npos ? "" : address.substr(path));
}

// An address that the settings file gives stays as it is, unless the game is offline.
void FindServices(const LaunchOptions& options) {
  OrderedMap<std::string, std::string> standard;
  for (const char* name : kAddressSettings) standard.Add(name, Settings::Get(name));
  if (!options.settingsFile.empty()) Settings::Load(options.settingsFile);

  Device::SetNetworkReachable(!options.offline);
  std::string host = options.offline ? std::string(kNowhere) : options.servicesUrl;
  if (host.empty()) host = StartStandInServices(options.dataFolder / "services");
  for (const auto& [name, address] : standard) {
    if (options.offline || Settings::Get(name) == address) Settings::Set(name, Rehost(address, host));
  }
}

}  // namespace

Launch::Launch(const LaunchOptions& options) : lock(options.dataFolder) {
  if (AssetStore::ListFiles("settings").empty()) {
    throw Error("the game's content is missing from " + Files::ContentFolder().string());
  }
  Files::SetDataFolder(options.dataFolder);
  // Settings that could not be read, nor their last good copy, are named to the player once the screens are up.
  Preferences::Open(options.dataFolder / "preferences", &User::IsValidPreference);
  FindServices(options);
  try {
    // The developer console is off in an ordinary run.
    GameConstants::DEBUG_MODEL_GM = options.console || Settings::Find("debug.console").value_or("off") == "on";
    // The debug switch: the game's own log, and the map's tools for developers. Off in an ordinary run.
    GameConstants::DEBUG_MODEL = GameConstants::DEBUG_MODEL || Settings::Find("debug.model").value_or("off") == "on";
    InstallEngine();
    SetUpGame();
  } catch (...) {
    // A game that cannot be set up leaves no stand-ins running behind it: nothing would stop their threads, and a
    // process forked from this one would wait for them for ever.
    StopStandInServices();
    throw;
  }
}

Launch::~Launch() {
  Application::Shutdown();
  StopStandInServices();
}

}  // namespace fern
