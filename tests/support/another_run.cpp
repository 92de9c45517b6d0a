#include "tests/support/another_run.h"

#include <fcntl.h>
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "platform/app/files.h"

namespace fern {

namespace {

using testing::ScopedFakeTestPartResultReporter;
using testing::TestPartResult;

constexpr std::string_view kTraceMarker = "\nGoogle Test trace:";

bool WriteAll(int to, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t written = write(to, bytes.data(), bytes.size());
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) return false;
    bytes.remove_prefix(static_cast<size_t>(written));
  }
  return true;
}

// A result as it travels from the run to the test: its type, its line, and its file and message, each after its
// length.
std::string Record(const TestPartResult& result, std::string_view message) {
  const std::string_view file = result.file_name() ? result.file_name() : "";
  const int32_t head[] = {static_cast<int32_t>(result.type()), result.line_number(), static_cast<int32_t>(file.size()),
                          static_cast<int32_t>(message.size())};
  std::string record(reinterpret_cast<const char*>(head), sizeof head);
  return record.append(file).append(message);
}

// The lines of the test's own SCOPED_TRACEs at the moment of the fork, with which every result that the run reports
// ends. The test adds them again to each result that it takes over from the run.
std::string InheritedTrace() {
  testing::TestPartResultArray probe;
  {
    const ScopedFakeTestPartResultReporter catching(ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD,
                                                    &probe);
    ADD_FAILURE() << "";
  }
  const std::string message = probe.size() ? probe.GetTestPartResult(0).message() : "";
  const size_t trace = message.find(kTraceMarker);
  return trace == std::string::npos ? "" : message.substr(trace + kTraceMarker.size());
}

// In the run: every result, from whichever thread, goes at once down the pipe to the test, and nowhere else, so that
// the test reports it once, as its own, even when the run is killed a moment later. Whatever the test's process had
// failed before the fork stays its own.
class ToTheTest : public ScopedFakeTestPartResultReporter {
 public:
  ToTheTest(InterceptMode mode, testing::TestPartResultArray* kept, int pipe, std::string inherited)
      : ScopedFakeTestPartResultReporter(mode, kept), pipe(pipe), inherited(std::move(inherited)) {}

  void ReportTestPartResult(const TestPartResult& result) override {
    std::string_view message = result.message();
    if (!inherited.empty() && message.ends_with(inherited)) {
      message.remove_suffix(inherited.size());
      if (message.ends_with(kTraceMarker)) message.remove_suffix(kTraceMarker.size());
    }
    const std::lock_guard lock(writing);
    if (!WriteAll(pipe, Record(result, message))) std::_Exit(EXIT_FAILURE);
  }

 private:
  int pipe;
  std::string inherited;
  std::mutex writing;
};

// Reports, as the test's own, each result that the run sent; false when what came was cut off.
bool ReportWhatTheRunSent(std::string_view bytes) {
  int32_t head[4];
  while (bytes.size() >= sizeof head) {
    std::memcpy(head, bytes.data(), sizeof head);
    const auto [type, line, fileSize, messageSize] = head;
    if (fileSize < 0 || messageSize < 0 || bytes.size() - sizeof head < size_t(fileSize) + size_t(messageSize)) break;
    const std::string file(bytes.substr(sizeof head, size_t(fileSize)));
    const std::string message(bytes.substr(sizeof head + size_t(fileSize), size_t(messageSize)));
    bytes.remove_prefix(sizeof head + size_t(fileSize) + size_t(messageSize));
    GTEST_MESSAGE_AT_(file.empty() ? nullptr : file.c_str(), line, message.c_str(),
                      static_cast<TestPartResult::Type>(type));
  }
  return bytes.empty();
}

// A run in a process of its own, whose temporary folders lie in one folder that goes once it has ended, however it
// ended: a killed run cannot clear up after itself, and nothing that it made there can be reached from here. It ends
// with the test's process, which alone waits for it. What it reports reaches the test through `results`.
struct Run {
  pid_t child = -1;
  int results = -1;
  platform::Path itsTemporaryFolder;
};

Run ForkARun() {
  Run run;
  int ends[2];
  if (pipe2(ends, O_CLOEXEC) != 0) return run;
  run.itsTemporaryFolder = platform::Files::MakeTemporaryFolder();
  std::fflush(nullptr);
  const pid_t parent = getpid();
  run.child = fork();
  if (run.child == 0) {
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    if (getppid() != parent) std::_Exit(EXIT_FAILURE);
    close(ends[0]);
    run.results = ends[1];
    setenv("TMPDIR", run.itsTemporaryFolder.c_str(), 1);
    return run;
  }
  close(ends[1]);
  run.results = ends[0];
  if (run.child < 0) close(std::exchange(run.results, -1));
  return run;
}

// In the run: plays it with every result on its way to the test.
void PlayReporting(const Run& run, const std::function<void()>& play) {
  testing::TestPartResultArray unused;
  const std::string inherited = InheritedTrace();
  // The test's thread may have a reporter of its own (an expectation about failures), which comes before the one for
  // every thread; both are replaced.
  ToTheTest everyThread(ScopedFakeTestPartResultReporter::INTERCEPT_ALL_THREADS, &unused, run.results, inherited);
  ToTheTest thisThread(ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD, &unused, run.results,
                       inherited);
  EXPECT_NO_THROW(play());
  std::fflush(nullptr);
}

// In the test: takes over what the run reported until it has ended, however long that is, and how it ended.
int AwaitTheEnd(Run& run) {
  std::string sent;
  char buffer[1 << 16];
  for (ssize_t count; (count = read(run.results, buffer, sizeof buffer)) != 0;) {
    if (count < 0 && errno == EINTR) continue;
    if (count < 0) break;
    sent.append(buffer, static_cast<size_t>(count));
  }
  close(run.results);
  int status = 0;
  const pid_t ended = waitpid(run.child, &status, 0);
  platform::Files::Delete(run.itsTemporaryFolder);
  EXPECT_EQ(ended, run.child);
  EXPECT_TRUE(ReportWhatTheRunSent(sent)) << "what the other run reported was cut off";
  return status;
}

std::string HowItEnded(int status) {
  if (WIFSIGNALED(status)) return "was killed by signal " + std::to_string(WTERMSIG(status));
  return "ended with status " + std::to_string(WEXITSTATUS(status));
}

}  // namespace

void InAnotherRun(const std::function<void()>& play) {
  Run run = ForkARun();
  ASSERT_GE(run.child, 0) << "cannot fork";
  if (run.child == 0) {
    PlayReporting(run, play);
    // An ordinary exit would run the parent's clean-up too; only the folders made here go.
    platform::Files::DeleteOwnTemporaryFolders();
    std::_Exit(EXIT_SUCCESS);
  }
  // The run's failures are reported as they came; only an end of its own is reported here.
  const int status = AwaitTheEnd(run);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == EXIT_SUCCESS) << "the other run " << HowItEnded(status);
}

void KilledIn(const std::function<void()>& play) {
  Run run = ForkARun();
  ASSERT_GE(run.child, 0) << "cannot fork";
  if (run.child == 0) {
    PlayReporting(run, play);
    std::_Exit(EXIT_FAILURE);
  }
  const int status = AwaitTheEnd(run);
  ASSERT_TRUE(WIFSIGNALED(status)) << "the run ended before it was killed: it " << HowItEnded(status);
}

}  // namespace fern
