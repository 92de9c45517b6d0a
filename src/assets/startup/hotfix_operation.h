#pragma once

#include <string>

#include "base/routine.h"

namespace fern {

// The bundle update for a content server that keeps a folder for each hot fix and names the active one in
// "hot_fix_config.json". It is an alternative to the start-up tree's bundle tasks, stepped once a frame like them.
class HotfixOperation {
 public:
  // Throws Error, naming the address, when a list cannot be read.
  static Routine Start();
  static Routine InitWithStreamingBundle();

 private:
  static Routine InitWithoutServer();
  static Routine InitFromServer(std::string baseFolder, std::string hotfixFolder);
};

}  // namespace fern
