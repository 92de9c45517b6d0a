#pragma once

#include <filesystem>
#include <string>

#include "platform/app/data_folder_lock.h"

namespace fern {

struct LaunchOptions {
  std::filesystem::path dataFolder;
  std::filesystem::path settingsFile;  // laid over the standard settings
  std::string servicesUrl;             // empty starts the stand-ins inside this process
  bool offline = false;
  bool console = false;  // the developer console, also switched on by the setting "debug.console"
};

// One run of the game, in a window or under the playtest driver: it takes the data folder, finds the services and sets
// the game up. The first frame then starts it.
class Launch {
 public:
  // Throws Error, with one clear line, when the game cannot run.
  explicit Launch(const LaunchOptions& options);
  // Quits the game, if nobody has yet, before the services go.
  ~Launch();

 private:
  platform::DataFolderLock lock;
};

}  // namespace fern
