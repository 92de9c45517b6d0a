/*
 * Checks process-wide services: preferences, the data folder lock, the clock, the dispatcher,
 * random numbers and files. Much of their state is static, so the manual clock, the random script
 * and the posted work outlast the test that set them. Application ties some together: its steps
 * write preferences until a signal ends the run, and stepping it moves the manual clock.
 */
#include "platform/app/application.h"

#include <gmock/gmock.h>

#include <csignal>

#include "base/errors.h"
#include "platform/app/clock.h"
#include "platform/app/data_folder_lock.h"
#include "platform/app/dispatcher.h"
#include "platform/app/files.h"
#include "platform/app/preferences.h"
#include "platform/app/random.h"
#include "tests/support/another_run.h"

namespace fern::platform {
namespace {

std::string order;

TEST(Application, SavesThePreferencesWhenTerminated) {
  const Path file = Files::DataFolder() / "preferences";
  Preferences::Open(file);
  Application::OnQuit().Add([] { Preferences::SetString("odd\tkey", "50%09\nmore"); });
  // Were this error to end more than its own step, SIGTERM might not be raised and Run would not
  // return.
  Application::AddStep(FramePhase::Input, [] { throw Error("this step alone ends"); });
  Application::AddStep(FramePhase::Update, [] {
    Preferences::SetFloat("volume", 0.1f);
    Preferences::SetString("empty", "");
    std::raise(SIGTERM);
  });
  Application::Run();

  Preferences::Open(file);
  EXPECT_EQ(Preferences::GetString("odd\tkey"), "50%09\nmore");
  EXPECT_EQ(Preferences::GetFloat("volume"), 0.1f);
  // The value was stored as a float, so reading it as an int gives the fallback.
  EXPECT_EQ(Preferences::GetInt("volume", 7), 7);
  EXPECT_EQ(Preferences::GetString("empty", "missing"), "");
}

TEST(Application, KeepsASecondCopyOutOfTheDataFolder) {
  // Held in an optional so that the lock can be released before the test ends.
  std::optional<DataFolderLock> first(Files::DataFolder());
  EXPECT_THROW(DataFolderLock{Files::DataFolder()}, Error);
  first.reset();
  EXPECT_NO_THROW(DataFolderLock{Files::DataFolder()});
}

TEST(Clock, MovesByFramesWhenManual) {
  // With eight hours added this is 23:59:59 local time, and thirty frames make the one second left
  // to midnight.
  Clock::UseManual(CivilTime{2026, 12, 31, 15, 59, 59}.ToSeconds() * 1000);
  Clock::SetTimeZone(8 * 3600);
  EXPECT_EQ(Clock::LocalNow().DateNumber(), 20261231);
  for (int frame = 0; frame < 30; ++frame) Application::Step();
  EXPECT_EQ(Clock::LocalNow(), (CivilTime{2027, 1, 1}));
  EXPECT_EQ(Clock::LocalNow().DayOfWeek(), 5);
  EXPECT_EQ(Clock::FromLocal(Clock::LocalNow()), Clock::UnixSeconds());

  Clock::Advance(600);
  Application::Step();
  EXPECT_GT(Clock::UnscaledDeltaTime(), 600);
  EXPECT_LT(Clock::DeltaTime(), 0.34f);
}

TEST(Dispatcher, RunsDelayedWorkLastAndNewWorkNextTime) {
  // Posted first with no delay, it still runs after "a" and "b".
  Dispatcher::PostDelayed([] { order += "d"; }, 0);
  Dispatcher::PostDelayed([] { order += "!"; }, 1000);
  Dispatcher::Post([] {
    order += "a";
    Dispatcher::Post([] { order += "n"; });
  });
  Dispatcher::Post([] { order += "b"; });
  Dispatcher::Drain();
  EXPECT_EQ(order, "abd");
  Dispatcher::Drain();
  EXPECT_EQ(order, "abdn");
}

TEST(Random, LeavesOutTheTopOfAWholeRangeOnly) {
  // A draw of 1 gives 4 for whole numbers but 5 itself for floats.
  Random::Script({1, 1, 0});
  EXPECT_EQ(Random::Range(2, 5), 4);
  EXPECT_EQ(Random::Range(2.0f, 5.0f), 5);
  EXPECT_EQ(Random::Range(2, 5), 2);
}

TEST(Files, RefusesNamesThatLeadOutOfAFolder) {
  // The last name stays inside but means the folder itself.
  for (const char* name : {"../x", "a/../../x", "/etc/x", "", "a/.."})
    EXPECT_FALSE(Files::Inside("data", name)) << name;
  EXPECT_EQ(Files::Inside("data", "a/../b"), Path("data/b"));
}

TEST(Files, AForkedRunDeletesOnlyTheTemporaryFoldersThatItMade) {
  const Path parents = Files::MakeTemporaryFolder();
  InAnotherRun([&parents] {
    const Path childs = Files::MakeTemporaryFolder();
    ASSERT_TRUE(Files::Write(childs / "note.txt", "made by the child"));
    // The child's memory is its own, so it passes the path back through a file.
    ASSERT_TRUE(Files::Write(parents / "childs.txt", childs.string()));
  });
  EXPECT_TRUE(Files::Exists(parents));
  const std::optional<std::string> childs = Files::Read(parents / "childs.txt");
  ASSERT_TRUE(childs);
  EXPECT_FALSE(Files::Exists(*childs));
}

}  // namespace
}  // namespace fern::platform
