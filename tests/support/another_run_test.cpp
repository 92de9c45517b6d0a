// What a run in a process of its own reports reaches the test once, as the test's own, and what the test had failed
// before stays the test's.
#include "tests/support/another_run.h"

#include <fcntl.h>
#include <gmock/gmock.h>
#include <gtest/gtest-spi.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace fern {
namespace {

using testing::HasSubstr;
using testing::ScopedFakeTestPartResultReporter;
using testing::TestPartResult;

// What the test reports while `test` runs, kept from the test's real result.
std::vector<TestPartResult> ReportedBy(const std::function<void()>& test) {
  testing::TestPartResultArray reported;
  {
    const ScopedFakeTestPartResultReporter catching(ScopedFakeTestPartResultReporter::INTERCEPT_ALL_THREADS, &reported);
    test();
  }
  std::vector<TestPartResult> results;
  for (int at = 0; at < reported.size(); ++at) results.push_back(reported.GetTestPartResult(at));
  return results;
}

int Count(const std::string& text, const std::string& part) {
  int count = 0;
  for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size())) ++count;
  return count;
}

struct Ending {
  const char* name;
  std::function<void()> test;
  TestPartResult::Type type;
  const char* message;
};

TEST(AnotherRun, WhatTheRunReportsOrHowItEndsReachesTheTestOnce) {
  const Ending endings[] = {
      {"a failure", [] { InAnotherRun([] { ADD_FAILURE_AT("the_run.cpp", 7) << "failed in the other run"; }); },
       TestPartResult::kNonFatalFailure, "failed in the other run"},
      {"a fatal failure", [] { InAnotherRun([] { FAIL() << "fatal in the other run"; }); },
       TestPartResult::kFatalFailure, "fatal in the other run"},
      {"a failure on another thread",
       [] { InAnotherRun([] { std::thread([] { ADD_FAILURE() << "on a thread of the other run"; }).join(); }); },
       TestPartResult::kNonFatalFailure, "on a thread of the other run"},
      {"an exception", [] { InAnotherRun([] { throw std::runtime_error("thrown in the other run"); }); },
       TestPartResult::kNonFatalFailure, "thrown in the other run"},
      {"an exit", [] { InAnotherRun([] { std::_Exit(3); }); }, TestPartResult::kNonFatalFailure,
       "the other run ended with status 3"},
      {"a kill", [] { InAnotherRun([] { raise(SIGKILL); }); }, TestPartResult::kNonFatalFailure,
       "the other run was killed by signal 9"},
      {"a failure just before the kill",
       [] {
         KilledIn([] {
           ADD_FAILURE() << "failed before the kill";
           raise(SIGKILL);
         });
       },
       TestPartResult::kNonFatalFailure, "failed before the kill"},
      {"no kill", [] { KilledIn([] {}); }, TestPartResult::kFatalFailure,
       "the run ended before it was killed: it ended with status 1"},
  };
  for (const Ending& ending : endings) {
    SCOPED_TRACE(ending.name);
    const std::vector<TestPartResult> reported = ReportedBy(ending.test);
    ASSERT_EQ(reported.size(), 1u);
    const TestPartResult& result = reported[0];
    EXPECT_EQ(result.type(), ending.type);
    EXPECT_THAT(result.message(), HasSubstr(ending.message));
    // The test's own trace is named once, as with any failure of its own.
    EXPECT_THAT(result.message(), HasSubstr(ending.name));
    EXPECT_EQ(Count(result.message(), "Google Test trace:"), 1) << result.message();
    if (std::string(ending.name) == "a failure") {
      EXPECT_STREQ(result.file_name(), "the_run.cpp");
      EXPECT_EQ(result.line_number(), 7);
    }
  }
  EXPECT_TRUE(ReportedBy([] { InAnotherRun([] { EXPECT_TRUE(true); }); }).empty()) << "a run that passed";
  EXPECT_TRUE(ReportedBy([] { KilledIn([] { raise(SIGKILL); }); }).empty()) << "a run that was killed";
}

// How many failures the test holds once `test` has run in a copy of this process, whose failures and output count for
// nothing here.
int FailuresOnceItRan(const std::function<void()>& test) {
  std::fflush(nullptr);
  const pid_t copy = fork();
  if (copy == 0) {
    const int nowhere = open("/dev/null", O_WRONLY);
    dup2(nowhere, STDOUT_FILENO);
    dup2(nowhere, STDERR_FILENO);
    test();
    const testing::TestResult& result = *testing::UnitTest::GetInstance()->current_test_info()->result();
    int failures = 0;
    for (int at = 0; at < result.total_part_count(); ++at) failures += result.GetTestPartResult(at).failed();
    std::fflush(nullptr);
    std::_Exit(failures);
  }
  int status = 0;
  if (copy < 0 || waitpid(copy, &status, 0) != copy || !WIFEXITED(status)) return -1;
  return WEXITSTATUS(status);
}

// A failure of the test before the run is not the run's: neither it nor any later run reports it again.
TEST(AnotherRun, ATestThatHasFailedAlreadyStartsEachRunClean) {
  const auto passingRuns = [] {
    ADD_FAILURE() << "before the runs";
    InAnotherRun([] { EXPECT_TRUE(true); });
    InAnotherRun([] { EXPECT_TRUE(true); });
    KilledIn([] { raise(SIGKILL); });
  };
  EXPECT_EQ(FailuresOnceItRan(passingRuns), 1);
  const auto aFailingRun = [] {
    ADD_FAILURE() << "before the run";
    InAnotherRun([] { ADD_FAILURE() << "in the run"; });
  };
  EXPECT_EQ(FailuresOnceItRan(aFailingRun), 2);
}

}  // namespace
}  // namespace fern
