#include <CLI/CLI.hpp>
#include <csignal>
#include <cstdio>
#include <cstdlib>

#include "platform/app/files.h"
#include "platform/app/settings.h"
#include "services/stand_ins.h"

using fern::platform::Files;
using fern::platform::Path;
using fern::platform::Settings;

int main(int argc, char** argv) {
  Path folder = Files::UserDataFolder() / "shared-services";
  Path settingsFile;
  int port = 8470;
  CLI::App commandLine("Stand-ins for Fernhollow's outside services, on loopback only.", "fernhollow-services");
  commandLine.add_option("--data-dir", folder, "Where the archives and the served content are kept")->type_name("DIR");
  commandLine.add_option("--settings", settingsFile, "Ids and keys, as name = value lines")->type_name("FILE");
  commandLine.add_option("--port", port, "0 takes any free port")->check(CLI::Range(0, 65535))->capture_default_str();
  CLI11_PARSE(commandLine, argc, argv);

  // Blocked before the server's thread starts, so that they reach the wait below.
  sigset_t stopSignals;
  sigemptyset(&stopSignals);
  sigaddset(&stopSignals, SIGINT);
  sigaddset(&stopSignals, SIGTERM);
  pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

  try {
    if (!settingsFile.empty()) Settings::Load(settingsFile);
    const fern::services::StandIns standIns(folder, port);
    std::printf("%s\n", standIns.Url().c_str());
    std::fflush(stdout);
    int signal = 0;
    sigwait(&stopSignals, &signal);
  } catch (const std::exception& error) {
    std::fprintf(stderr, "fernhollow-services: %s\n", error.what());
    return EXIT_FAILURE;
  }
  return EXIT_SUCCESS;
}
