#include <CLI/CLI.hpp>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

#include "app/launch.h"
#include "platform/app/application.h"
#include "platform/app/device.h"
#include "platform/app/files.h"
#include "platform/app/log.h"
#include "platform/app/preferences.h"
#include "platform/audio/mixer.h"
#include "platform/draw/window.h"

namespace {

using namespace fern;
using namespace fern::platform;

// Where the player last left the window, as a setting of this device.
constexpr std::string_view kWindowPlacement = "window_placement";

// Keeps the size and place that the player gives the window for the next start. Until the player first moves or sizes
// it, nothing is kept: a window left where the game put it opens next time where it fits that start's display.
class PlacementKeeper {
 public:
  explicit PlacementKeeper(const Window& window) : window(window), opened(window.GetPlacement()) {}

  void Step() {
    const Window::Placement placement = window.GetPlacement();
    given = given || placement != opened;
    if (!given) return;
    const std::string text = placement.ToText();
    if (Preferences::GetString(kWindowPlacement) != text) Preferences::SetString(kWindowPlacement, text);
  }

 private:
  const Window& window;
  const Window::Placement opened;
  bool given = false;
};

void Play(const LaunchOptions& options) {
  // Shown once the settings say where the player had it.
  Window window({.title = "Fernhollow", .hidden = true});
  window.SyncSize();
  std::optional<Launch> launch;
  try {
    launch.emplace(options);
  } catch (const std::exception& error) {
    // Standard error is out of sight for most players; there is a display, so the reason is shown there too.
    Device::Alert(std::string("Fernhollow cannot start: ") + error.what() + ".");
    throw;
  }
  if (const auto placement = Window::Placement::FromText(Preferences::GetString(kWindowPlacement))) {
    window.Place(*placement);
  }
  window.Show();
  Mixer::Open();
  PlacementKeeper keeper(window);
  Application::AddStep(FramePhase::Services, Action<>::Unowned([&window, &keeper] {
                         window.SyncSize();
                         keeper.Step();
                       }));
  Application::AddStep(FramePhase::Draw, Action<>::Unowned([&window] { window.Present(); }));
  Application::Run();
  Mixer::Close();
}

}  // namespace

int main(int argc, char** argv) {
  LaunchOptions options = {.dataFolder = Files::UserDataFolder()};
  bool verbose = false;
  CLI::App commandLine("Fernhollow, a merge game.", "fernhollow");
  commandLine.set_version_flag("--version", "Fernhollow " + std::string(Application::Version()));
  commandLine.add_option("--data-dir", options.dataFolder, "Where the player's data is kept")->type_name("DIR");
  commandLine.add_option("--settings", options.settingsFile, "Addresses, ids and keys, as name = value lines")
      ->type_name("FILE");
  CLI::Option* services =
      commandLine.add_option("--services", options.servicesUrl, "Use the services there, not the built-in stand-ins")
          ->type_name("URL");
  commandLine.add_flag("--offline", options.offline, "Play without any service")->excludes(services);
  commandLine.add_flag("--console", options.console, "Show the developer console's button");
  commandLine.add_flag("--verbose", verbose, "Print the whole log, not only warnings and errors");
  CLI11_PARSE(commandLine, argc, argv);

  Log::SetVerbose(verbose);
  try {
    Play(options);
  } catch (const std::exception& error) {
    std::fprintf(stderr, "fernhollow: %s\n", error.what());
    return EXIT_FAILURE;
  }
  return EXIT_SUCCESS;
}
