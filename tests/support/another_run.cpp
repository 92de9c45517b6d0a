#include "tests/support/another_run.h"

#include <gtest/gtest.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>

#include "platform/app/files.h"

namespace fern {

namespace {

// A run in a process of its own, whose temporary folders lie in one folder that goes once it has ended, however it
// ended: a killed run cannot clear up after itself, and nothing that it made there can be reached from here. It ends
// with the test's process, which alone waits for it.
pid_t ForkARun(platform::Path& itsTemporaryFolder) {
  itsTemporaryFolder = platform::Files::MakeTemporaryFolder();
  std::fflush(nullptr);
  const pid_t parent = getpid();
  const pid_t child = fork();
  if (child == 0) {
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    if (getppid() != parent) std::_Exit(EXIT_FAILURE);
    setenv("TMPDIR", itsTemporaryFolder.c_str(), 1);
  }
  return child;
}

}  // namespace

void InAnotherRun(const std::function<void()>& run) {
  platform::Path itsTemporaryFolder;
  const pid_t child = ForkARun(itsTemporaryFolder);
  ASSERT_GE(child, 0);
  if (child == 0) {
    EXPECT_NO_THROW(run());
    std::fflush(nullptr);
    // An ordinary exit would run the parent's clean-up too; only the folders made here go.
    platform::Files::DeleteOwnTemporaryFolders();
    std::_Exit(testing::Test::HasFailure() ? EXIT_FAILURE : EXIT_SUCCESS);
  }
  int status = 0;
  const pid_t ended = waitpid(child, &status, 0);
  platform::Files::Delete(itsTemporaryFolder);
  ASSERT_EQ(ended, child);
  EXPECT_EQ(status, 0) << "the other run failed";
}

void KilledIn(const std::function<void()>& run) {
  platform::Path itsTemporaryFolder;
  const pid_t child = ForkARun(itsTemporaryFolder);
  ASSERT_GE(child, 0);
  if (child == 0) {
    try {
      run();
    } catch (...) {
    }
    std::_Exit(EXIT_FAILURE);
  }
  int status = 0;
  const pid_t ended = waitpid(child, &status, 0);
  platform::Files::Delete(itsTemporaryFolder);
  ASSERT_EQ(ended, child);
  ASSERT_TRUE(WIFSIGNALED(status)) << "the run ended before it was killed";
}

}  // namespace fern
