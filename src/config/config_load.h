#pragma once

#include <string>
#include <string_view>

#include "base/delegate.h"
#include "base/routine.h"
#include "core/singleton.h"

namespace fern {

// Reads every table and packed configuration file, once a run, spread over frames so that the loading screen moves.
class ConfigLoad : public Singleton<ConfigLoad> {
 public:
  using configLoadOverHandle = Action<>;

  // Returns at once. The handler runs when everything is in and the table caches are published.
  void Load(const configLoadOverHandle& handler);

  // The configuration outlives the account.
  void ChangeUser() override;

 private:
  void RegisterConfigs();
  Routine LoadConfig(configLoadOverHandle handler);
  // Reads one file into `content`.
  Routine LoadData(std::string_view directory, std::string_view name);

  int totleConfigNum = 0;
  std::string content;  // of the file last read
  std::string timings;  // in debug mode, a line for each file
};

}  // namespace fern
