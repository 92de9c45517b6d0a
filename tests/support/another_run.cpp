#include "tests/support/another_run.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>

#include "platform/app/files.h"

namespace fern {

void InAnotherRun(const std::function<void()>& run) {
  std::fflush(nullptr);
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    EXPECT_NO_THROW(run());
    std::fflush(nullptr);
    // An ordinary exit would run the parent's clean-up too; only the folders made here go.
    platform::Files::DeleteOwnTemporaryFolders();
    std::_Exit(testing::Test::HasFailure() ? EXIT_FAILURE : EXIT_SUCCESS);
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  EXPECT_EQ(status, 0) << "the other run failed";
}

void KilledIn(const std::function<void()>& run) {
  std::fflush(nullptr);
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    try {
      run();
    } catch (...) {
    }
    std::_Exit(EXIT_FAILURE);
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFSIGNALED(status)) << "the run ended before it was killed";
}

}  // namespace fern
