#pragma once

#include <functional>

namespace fern {

// Plays one run of the game in a process of its own and waits for it, since a process can hold only one. The test fails
// if anything in the run does. Call it before the test's own process has started the game or any thread.
void InAnotherRun(const std::function<void()>& run);

// Plays one run of the game in a process of its own, which `run` kills without warning while the game is still up; the
// test fails if the run ends by itself. Whatever the run left on disk is what a restart finds.
void KilledIn(const std::function<void()>& run);

}  // namespace fern
