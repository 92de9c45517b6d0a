/*
 * Child processes make temporary folders and die by a signal, and the parent then checks that the
 * folders are gone. In the first test the child's folder path comes back through a file in a
 * folder of the parent's; in the second it comes through a pipe, while another pipe keeps a
 * further forked process alive for as long as the test wants.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <string>
#include <thread>

#include "platform/app/files.h"
#include "tests/support/another_run.h"
#include "tests/support/run_folder.h"

namespace fern::platform {
namespace {

using namespace std::chrono_literals;

// Looks at the path before the clock, so one that is already gone counts as gone even with no
// patience left.
bool GoneWithin(const Path& path, std::chrono::milliseconds patience) {
  const auto deadline = std::chrono::steady_clock::now() + patience;
  while (Files::Exists(path)) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    std::this_thread::sleep_for(10ms);
  }
  return true;
}

// Takes one byte at a time and stops at the newline rather than at end of file, which a forked
// process still holding the write end would put off. A writer that dies first gives an empty
// string.
std::string ReadLine(int from) {
  std::string line;
  char c = 0;
  while (read(from, &c, 1) == 1 && c != '\n') line += c;
  return line;
}

void WriteLine(int to, const std::string& line) {
  const std::string text = line + "\n";
  // This runs in the child, so failure is told by a normal exit, which the parent's check for
  // death by a signal turns down.
  if (write(to, text.data(), text.size()) != static_cast<ssize_t>(text.size())) std::_Exit(EXIT_FAILURE);
}

TEST(TemporaryFolders, ARunKilledInAnotherProcessLeavesNoneBehind) {
  const Path parents = Files::MakeTemporaryFolder();
  KilledIn([&parents] {
    const Path childs = Files::MakeTemporaryFolder();
    ASSERT_TRUE(Files::Write(childs / "note.txt", "made by the killed run"));
    ASSERT_TRUE(Files::Write(parents / "childs.txt", childs.string()));
    raise(SIGKILL);
  });
  const std::optional<std::string> childs = Files::Read(parents / "childs.txt");
  ASSERT_TRUE(childs);
  EXPECT_FALSE(Files::Exists(*childs));
}

// A run of the tests that dies without its clean-up (killed, as a time-out does, or crashed) leaves nothing either; a
// process forked from it keeps the folder while it lives.
TEST(TemporaryFolders, ARunThatDiesWithoutItsCleanUpLeavesNoneBehind) {
  struct Ending {
    const char* name;
    int signal;
    bool forksFirst;
  };
  for (const Ending ending : {Ending{"killed", SIGKILL, false}, Ending{"crashed", SIGABRT, false},
                              Ending{"killed, with a process forked from it", SIGKILL, true}}) {
    SCOPED_TRACE(ending.name);
    int toTest[2];
    int toForked[2];
    ASSERT_EQ(pipe(toTest), 0);
    ASSERT_EQ(pipe(toForked), 0);
    // Output still buffered at the fork would be copied into the child and could be printed twice.
    std::fflush(nullptr);
    const pid_t run = fork();
    ASSERT_GE(run, 0);
    if (run == 0) {
      close(toTest[0]);
      // Were this write end left open here, the process forked below would inherit it and never
      // see end of file on its own pipe.
      close(toForked[1]);
      GiveTheRunATemporaryFolder();
      const Path made = Files::MakeTemporaryFolder();
      if (!Files::Write(made / "note.txt", "made by the run")) std::_Exit(EXIT_FAILURE);
      WriteLine(toTest[1], made.string());
      // The forked process blocks in read until the test closes the other end, then leaves.
      if (ending.forksFirst && fork() == 0) {
        char c = 0;
        while (read(toForked[0], &c, 1) > 0) continue;
        std::_Exit(EXIT_SUCCESS);
      }
      // Both limits are zero, so the abort writes no core file.
      const rlimit noCore{};
      setrlimit(RLIMIT_CORE, &noCore);
      signal(ending.signal, SIG_DFL);
      raise(ending.signal);
      std::_Exit(EXIT_FAILURE);
    }
    close(toTest[1]);
    close(toForked[0]);
    const Path made = ReadLine(toTest[0]);
    close(toTest[0]);
    int status = 0;
    ASSERT_EQ(waitpid(run, &status, 0), run);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == ending.signal) << status;
    ASSERT_FALSE(made.empty());
    const Path runs = made.parent_path();
    EXPECT_EQ(runs.parent_path(), std::filesystem::temp_directory_path()) << runs;
    EXPECT_TRUE(runs.filename().string().starts_with("fernhollow-tests-")) << runs;
    if (ending.forksFirst) {
      // Gives a removal that comes too early time to show itself.
      std::this_thread::sleep_for(300ms);
      EXPECT_TRUE(Files::Exists(made / "note.txt")) << "gone while a process of the run still lived";
    }
    close(toForked[1]);
    EXPECT_TRUE(GoneWithin(runs, 20s)) << runs;
  }
}

}  // namespace
}  // namespace fern::platform
