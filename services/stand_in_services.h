#pragma once

#include <filesystem>
#include <string>

namespace fern {

// Starts the stand-ins for the outside services inside this process, on a free loopback port, with their records in the
// folder. They read their keys from the settings. Gives their address, such as "http://127.0.0.1:40123".
std::string StartStandInServices(const std::filesystem::path& folder);
// Does nothing when they are not running.
void StopStandInServices();

}  // namespace fern
