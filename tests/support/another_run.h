#pragma once

#include <functional>

namespace fern {

// Plays one run of the game in a process of its own and waits for it, since a process can hold only one. Whatever fails
// in the run, on any of its threads, is reported once by the test, as its own, and so is a run that crashes or exits
// by itself; what the test had failed before does not count against the run. Call it before the test's own process
// has started the game or any thread: a test that forks a run plays every game in one, the checks after a kill too,
// since a game played in the test's own process leaves it unfit for any run forked from it later, in this test or in
// the next one that shares the process.
void InAnotherRun(const std::function<void()>& run);

// Plays one run of the game in a process of its own, which `run` kills without warning while the game is still up; the
// test fails if the run ends by itself. What failed in the run before the kill is reported as by `InAnotherRun`.
// Whatever the run left on disk is what a restart finds.
void KilledIn(const std::function<void()>& run);

}  // namespace fern
