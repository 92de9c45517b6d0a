#pragma once

#include <functional>

namespace fern {

// Plays one run of the game in a process of its own and waits for it, since a process can hold only one. The test fails
// if anything in the run does. Call it before the test's own process has started the game or any thread.
void InAnotherRun(const std::function<void()>& run);

}  // namespace fern
