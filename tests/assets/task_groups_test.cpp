/*
 * Counts the steps that task groups need, to pin down when they pause, stop and report.
 */
#include "assets/startup/task_groups.h"

#include <gtest/gtest.h>

namespace fern {
namespace {

// Pauses so many times, then ends with an error if it was given one.
class Chore : public BaseTask {
 public:
  explicit Chore(int pauseCount, std::string failure = "") : pauses(pauseCount) { error = std::move(failure); }

 private:
  Routine OnExecude() override {
    while (pauses-- > 0) co_await NextFrame();
    isError = !error.empty();
  }

  int pauses;
};

int StepsOf(BaseTask& task) {
  // The last Step returns false and is not counted in the loop, hence the start at 1.
  int steps = 1;
  for (Routine running = task.Execude(); running.Step();) ++steps;
  return steps;
}

TEST(TaskGroups, ASequenceGoesOnWithinAStepAndStopsAtAnError) {
  const Ptr<Chore> last = Make<Chore>(0);
  SquenceTaskGroup group(true, {Make<Chore>(0), Make<Chore>(2), Make<Chore>(0, "no"), last});
  // The two pauses of the second chore end steps 1 and 2; step 3 finishes it, runs the failing
  // chore and stops before the last.
  EXPECT_EQ(StepsOf(group), 3);
  EXPECT_FALSE(last->isDone);
  EXPECT_LT(group.normalProgress(), 1);
}

TEST(TaskGroups, AParallelGroupReportsOnceAllAreDone) {
  ParallelTaskGroup group({Make<Chore>(0, "no"), Make<Chore>(2)});
  EXPECT_EQ(StepsOf(group), 4);
  EXPECT_TRUE(group.isError);
  // Each of the two tasks adds a line, even the one without an error.
  EXPECT_EQ(group.error, "no\n\n");
}

}  // namespace
}  // namespace fern
