/*
 * Runs coroutines under a runner with a frame loop made by hand, and also steps them directly.
 * Routines leave their marks in a shared trace string, so one comparison checks both what ran and
 * in which order.
 */
#include "base/routine.h"

#include <gtest/gtest.h>

#include "base/errors.h"
#include "base/generator.h"

namespace fern {
namespace {

class Routines : public testing::Test {
 protected:
  void RunFrames(int count) {
    for (int i = 0; i < count; ++i) {
      // The current frame is ended before the next one ticks, so end-of-frame waits resume ahead
      // of next-frame waits.
      runner.EndFrame();
      FreeReleasedObjects();
      runner.Tick(1 / 30.0f, 1 / 30.0f);
    }
  }

  // The texts are taken by value because the routine outlives the caller's temporaries while it is
  // suspended.
  Routine Write(std::string first, Wait wait, std::string second) {
    trace += first;
    co_await wait;
    trace += second;
  }

  Routine Fail() {
    co_await NextFrame();
    throw KeyError("lost");
  }

  RoutineRunner runner;
  Ptr<Object> owner = Make<Object>();
  std::string trace;
};

TEST_F(Routines, RunAtOnceAndResumeWhenTheirTimeIsUp) {
  const Ref<RunningRoutine> running = runner.Start(owner.Get(), Write("a", Seconds(1), "b"));
  runner.Start(owner.Get(), Write("c", NextFrame(), "d"));
  runner.Start(owner.Get(), Write("e", EndOfFrame(), "f"));
  runner.Tick(5, 5);
  EXPECT_EQ(trace, "ace") << "the frame that started them does not count";
  // 29 ticks of 1/30 second fall short of the one-second wait; the thirtieth completes it. The
  // earlier tick of 5 seconds counts for nothing.
  RunFrames(29);
  EXPECT_EQ(trace, "acefd");
  RunFrames(1);
  EXPECT_EQ(trace, "acefdb");
  EXPECT_FALSE(running);
}

TEST_F(Routines, StopWithTheirOwnerOrOnRequest) {
  const Object other;
  runner.Start(owner.Get(), Write("a", NextFrame(), "!"));
  StopRoutine(runner.Start(&other, Write("b", NextFrame(), "!")));
  owner = nullptr;
  RunFrames(2);
  EXPECT_EQ(trace, "ab");
}

TEST_F(Routines, NestAndPassExceptionsOutwards) {
  // The routine uses the lambda's captures after suspending, so the lambda must be a named local
  // that outlives the run.
  const auto outer = [&]() -> Routine {
    co_await Write("a", NextFrame(), "b");
    co_await Fail();
    trace += "!";
  };
  runner.onError.Add({owner.Get(), [&](const std::exception& error) { trace += error.what(); }});
  runner.Start(owner.Get(), outer());
  runner.Start(owner.Get(), Write("", Seconds(0.1f), "c"));
  RunFrames(5);
  // The exception leaves outer before its "!", is reported once, and does not disturb the other
  // routine.
  EXPECT_EQ(trace, "ablostc");
}

TEST_F(Routines, SteppedByHandIgnoreTheirWaitsAndEndWhenTheyThrow) {
  Routine slow = Write("a", Seconds(100), "b");
  EXPECT_TRUE(slow.Step());
  EXPECT_FALSE(slow.Step());
  EXPECT_EQ(trace, "ab");

  Routine failing = Fail();
  failing.Step();
  EXPECT_THROW(failing.Step(), KeyError);
  EXPECT_TRUE(failing.Finished());
}

TEST(Generator, ProducesOnlyWhatTheLoopTakes) {
  int produced = 0;
  const auto count = [&]() -> Generator<int> {
    while (true) co_yield ++produced;
  };
  for (const int value : count()) {
    if (value == 3) break;
  }
  // The value after 3 is never computed, so an endless generator is fine in a loop that breaks.
  EXPECT_EQ(produced, 3);
}

}  // namespace
}  // namespace fern
