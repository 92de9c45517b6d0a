#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace fern::bench {

struct ChildRun {
  bool succeeded = false;
  double secondsToReady = -1;  // from the start of the process until it printed the ready line; -1 if it never did
};

// The line with which a child says that it has got where it is timed to.
inline constexpr std::string_view kReadyLine = "ready";

// Runs this program once more with these arguments, passing on what it prints, so that each measurement has a
// process of its own.
ChildRun RunAgain(const std::vector<std::string>& arguments);

}  // namespace fern::bench
