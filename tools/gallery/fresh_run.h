#pragma once

#include <functional>
#include <string>
#include <vector>

namespace fern {

// Runs `run` in a process of its own, as a process can start the game only once, and hands back the lines it returned.
// Each such run starts from a new island, whatever the runs before it changed. A run that ends without returning, or
// throws, gives one line that says so.
std::vector<std::string> InFreshRun(const std::function<std::vector<std::string>()>& run);

}  // namespace fern
