#include "app/launch.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "playtest/playtest.h"
#include "tests/support/another_run.h"

namespace fern {
namespace {

int ThreadsOfThisProcess() {
  const std::filesystem::directory_iterator threads("/proc/self/task");
  return static_cast<int>(std::distance(begin(threads), end(threads)));
}

// A game that cannot be set up, here because this process has set one up already, stops the stand-in services that
// it had started: nothing else would stop their threads.
TEST(Launch, AGameThatCannotBeSetUpLeavesNoServicesRunning) {
  InAnotherRun([] {
    {
      Playtest game;
      game.Frames(2);
    }
    const int threads = ThreadsOfThisProcess();
    EXPECT_ANY_THROW(Playtest());
    EXPECT_EQ(ThreadsOfThisProcess(), threads);
  });
}

}  // namespace
}  // namespace fern
