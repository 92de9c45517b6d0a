/*
 * Exercises the timers on a clock that moves only when a test says so: After advances it, runs one
 * scheduler pass and returns the marks that fired. Further fixtures add the server-checked clock,
 * whose validity holds back some timers, and the pause controller, which turns pause requests into
 * the one message the scheduler obeys. The scheduler is a singleton, so timers left over by a test
 * stay in it until a logout drops them.
 */
#include "core/time/scheduler.h"

#include <gmock/gmock.h>

#include "base/errors.h"
#include "base/format.h"
#include "core/game_server.h"
#include "core/messages.h"
#include "core/pause/ani_timer_controller.h"
#include "core/pause/game_pause_controller.h"
#include "core/time/realtime.h"
#include "core/time/time_helper.h"
#include "platform/app/clock.h"

namespace fern {
namespace {

using platform::Clock;
using testing::ElementsAre;
using testing::IsEmpty;

// Derives from Object so that callbacks can be bound to the fixture itself.
class SchedulerTest : public testing::Test, public Object {
 protected:
  SchedulerTest() {
    Clock::UseManual(1'800'000'000'000);
    Clock::SetTimeZone(8 * 3600);
    scheduler.AddListeners();
  }
  Action<> Mark(int mark) {
    return {this, [this, mark] { fired.push_back(mark); }};
  }
  // Records the number the callback receives: the firings still to come, or a count running down
  // from -1 for a timer without end.
  Scheduler::Callback Counts() {
    return {this, [this](int left) { fired.push_back(left); }};
  }
  std::vector<int> After(double seconds) {
    Clock::Advance(seconds);
    scheduler.Update();
    // Hands over the marks and empties the list, so each call reports its own pass only.
    return std::exchange(fired, {});
  }

  Scheduler& scheduler = Scheduler::GetInstance();
  std::vector<int> fired;
};

TEST_F(SchedulerTest, CatchesUpAfterAStallInTheOrderOfScheduling) {
  // Delay 0, interval 1000 ms, five firings. The first pass leaves 4; ten seconds later the other
  // four come in one pass. Mark 99 was due at 500 ms, yet it waits for them because timers run in
  // the order they were scheduled, not by due time.
  scheduler.Schedule(0, 1000, 5, Counts(), true);
  scheduler.Schedule(500, Mark(99), true);
  EXPECT_THAT(After(0), ElementsAre(4));
  EXPECT_THAT(After(10), ElementsAre(3, 2, 1, 0, 99));
  // A count of -1 sets no limit, as 0 does.
  scheduler.Schedule(1000, 1000, -1, Counts(), true);
  EXPECT_THAT(After(3), ElementsAre(-1, -2, -3));
}

// A callback learns whether its own timer fires again in the same pass, so that work the next firing redoes can wait
// for the last one; a cancelled or finished timer, or another timer's id, answers no.
TEST_F(SchedulerTest, ACallbackKnowsWhetherItsTimerCatchesUpFurther) {
  std::vector<bool> again;
  int ticks = -1;
  int finite = -1;
  // Captured by reference, as the id is known only after Schedule returns; the callback first runs
  // in a later pass.
  ticks = scheduler.Schedule(0, 1000, 0, {this, [&](int) { again.push_back(scheduler.FiresAgainInThisPass(ticks)); }},
                             true);
  finite = scheduler.Schedule(0, 1000, 2,
                              {this,
                               [&](int) {
                                 again.push_back(scheduler.FiresAgainInThisPass(finite));
                                 again.push_back(scheduler.FiresAgainInThisPass(ticks));
                               }},
                              true);
  After(0);
  EXPECT_THAT(std::exchange(again, {}), ElementsAre(false, false, false));
  After(3);
  // Three seconds hold three firings of ticks: true, true, false. The last firing of finite then
  // adds two answers, both false: it is finished, and ticks is not the timer being run.
  EXPECT_THAT(std::exchange(again, {}), ElementsAre(true, true, false, false, false));
  EXPECT_FALSE(scheduler.FiresAgainInThisPass(ticks)) << "outside a callback";

  int cancelled = -1;
  cancelled = scheduler.Schedule(0, 1000, 0,
                                 {this,
                                  [&](int) {
                                    scheduler.Unschedule(cancelled);
                                    again.push_back(scheduler.FiresAgainInThisPass(cancelled));
                                  }},
                                 true);
  After(5);
  // Five firings of ticks give four true and a false; finite has ended, and the cancelled timer
  // answers false although its interval would allow more.
  EXPECT_THAT(std::exchange(again, {}), ElementsAre(true, true, true, true, false, false)) << "then the cancelled one";
}

TEST_F(SchedulerTest, CallbacksMayCancelScheduleAndFail) {
  int self = -1;
  int later = -1;
  // Fires once, then removes itself and the timer for mark 1. Mark 3 has no delay and still runs
  // in this pass, while mark 4, due 1 ms later, needs the clock to move. The exception ends this
  // callback but not the pass.
  self = scheduler.Schedule(0, 1000, 0,
                            {this,
                             [&](int) {
                               scheduler.Unschedule(self);
                               scheduler.Unschedule(later);
                               scheduler.Schedule(0, Mark(3), true);
                               scheduler.Schedule(1, Mark(4), true);
                               throw Error("broken callback");
                             }},
                            true);
  later = scheduler.Schedule(0, Mark(1), true);
  scheduler.Schedule(0, Mark(2), true);
  EXPECT_THAT(After(5), ElementsAre(2, 3));
  EXPECT_THAT(After(5), ElementsAre(4));
}

TEST_F(SchedulerTest, ATimerWithoutAnIntervalFiresOnceAPass) {
  // Without an interval there is nothing to count missed firings by, so catching up would never
  // end.
  scheduler.Schedule(0, 0, 0, Counts(), true);
  EXPECT_THAT(After(1), ElementsAre(-1));
}

TEST_F(SchedulerTest, APauseShiftsOnlyTheTimersThatHonourIt) {
  scheduler.Schedule(2000, Mark(1), false);
  scheduler.Schedule(2000, Mark(2), true);
  Notify(MSG_GAME_PAUSE, true);
  EXPECT_THAT(After(20), ElementsAre(2));
  // Scheduled during the pause, its 5 seconds run from the end of it: 1 + 1 + 3. Mark 1 likewise
  // still needs its full 2 seconds.
  scheduler.Schedule(5000, Mark(3), false);
  EXPECT_THAT(After(10), IsEmpty());
  Notify(MSG_GAME_PAUSE, false);
  EXPECT_THAT(After(1), IsEmpty());
  EXPECT_THAT(After(1), ElementsAre(1));
  EXPECT_THAT(After(3), ElementsAre(3));
}

TEST_F(SchedulerTest, LoggingOutDropsEveryTimerAndAnOldHandleCancelsNoNewOne) {
  ScheduledTimer old;
  // The logout comes from inside a callback. It must end this timer's own catching up, four more
  // firings, and drop mark 2 in the same pass.
  old.Start(0, 1000, 0, {this, [&](int) {
                           fired.push_back(1);
                           SingletonManager::ChangeUser();
                         }});
  scheduler.Schedule(0, Mark(2), true);
  EXPECT_THAT(After(5), ElementsAre(1));
  // Numbering begins at 0 again, so an id kept from before could match a new timer. Stopping the
  // old handle must leave mark 3 alone.
  EXPECT_EQ(scheduler.Schedule(0, Mark(3), true), 0);
  old.Stop();
  EXPECT_THAT(After(0), ElementsAre(3));
}

class RealtimeTest : public SchedulerTest {
 protected:
  // Puts the clock where TimeHelper looks for it; the member already exists when this body runs.
  RealtimeTest() { GameServer::GetInstance().SetRealTime(realtime); }
  void Reply(int64_t serverAhead) {
    // Plays a successful reply whose time is ahead of the device by the given milliseconds.
    // Doubled braces are Format's escape for single ones.
    realtime->OnReqHeadDate(ConnectStage::Success,
                            Format(R"({{"result":{0}}})", Clock::UnixMilliseconds() + serverAhead), 200);
  }

  Ptr<Realtime> realtime = Make<Realtime>();
};

TEST_F(RealtimeTest, TrustsAClockLessThanThreeHoursOff) {
  EXPECT_FALSE(realtime->Valid());
  // Three hours are 10,800,000 ms and already too much; one millisecond less is accepted.
  Reply(-10'800'000);
  EXPECT_EQ(TimeHelper::GetRealTimeStamp(), 0);
  Reply(10'799'999);
  EXPECT_TRUE(realtime->Valid());
  // The device's time is returned, not the server's, even though they differ by almost three
  // hours.
  EXPECT_EQ(TimeHelper::GetRealTimeStamp(), Clock::UnixMilliseconds());
  // A device clock that steps back by even 1 ms loses its validity.
  Clock::SetUnixMilliseconds(Clock::UnixMilliseconds() - 1);
  EXPECT_FALSE(realtime->Valid());
}

TEST_F(RealtimeTest, ARequestUnderWayKeepsTheTrustAndAnyBadEndLosesIt) {
  Reply(0);
  realtime->OnReqHeadDate(ConnectStage::Wait, "", 0);
  EXPECT_TRUE(realtime->Valid());
  realtime->OnReqHeadDate(ConnectStage::Error, "", 0);
  EXPECT_FALSE(realtime->Valid());
  // No JSON, no result, a fraction, and the lowest 64-bit integer, from which the device time
  // cannot be subtracted without overflow.
  for (const char* garbage : {"<html>", "{}", R"({"result":1.5})", R"({"result":-9223372036854775808})"}) {
    // Makes the clock valid again, so that each text has to end that by itself.
    Reply(0);
    realtime->OnReqHeadDate(ConnectStage::Success, garbage, 200);
    EXPECT_FALSE(realtime->Valid()) << garbage;
  }
}

TEST_F(RealtimeTest, TrustedTimersWaitForTheClock) {
  scheduler.Schedule(2000, Mark(1), TimeType::RealTime);
  EXPECT_THAT(After(5), IsEmpty());
  Reply(0);
  // The 5 seconds before the reply did not count, or the 2 second timer would be due now.
  EXPECT_THAT(After(1), IsEmpty());
  Notify(MSG_SYSTEM_LEAVE, true);
  EXPECT_THAT(After(5), IsEmpty());
  Reply(0);
  // Time spent away does count once the clock is valid again, so the timer is due without further
  // waiting.
  EXPECT_THAT(After(0), ElementsAre(1));
}

TEST_F(RealtimeTest, StopsListeningAtLogout) {
  realtime->ChangeUser();
  EXPECT_FALSE(HasEventListener(MSG_SYSTEM_LEAVE));
}

// Sends trigger messages to the controller and records each MSG_GAME_PAUSE it answers with.
class GamePauseTest : public SchedulerTest {
 protected:
  GamePauseTest() {
    AddEventListener(MSG_GAME_PAUSE, {this, [this](bool pause) { sent.push_back(pause); }});
  }

  GamePauseController controller;
  std::vector<bool> sent;
};

TEST_F(GamePauseTest, LastsFromTheFirstRequestToTheLastWithdrawal) {
  // Requests are counted by name: "12" asks twice and has to withdraw twice. A withdrawal under an
  // unknown name is ignored, and the pause is announced once.
  Notify(MSG_GAME_TRIGGER_PAUSE, true, "12");
  Notify(MSG_GAME_TRIGGER_PAUSE, true, "12");
  Notify(MSG_GAME_TRIGGER_PAUSE, false, "stranger");
  Notify(MSG_GAME_TRIGGER_PAUSE, false, "12");
  EXPECT_THAT(sent, ElementsAre(true));
  Notify(MSG_GAME_TRIGGER_PAUSE, false, "12");
  EXPECT_THAT(sent, ElementsAre(true, false));
}

TEST_F(GamePauseTest, DropsTheRequestOfAViewThatIsGoneButNotATutorials) {
  // No such view exists, so Update drops its request after 3.5 seconds. The request of "12" goes
  // on holding the pause, and withdrawing it then ends the pause.
  Notify(MSG_GAME_TRIGGER_UI_PAUSE, true, "UIGoneView");
  Notify(MSG_GAME_TRIGGER_PAUSE, true, "12");
  Clock::Advance(3.5);
  controller.Update();
  EXPECT_THAT(sent, ElementsAre(true));
  Notify(MSG_GAME_TRIGGER_PAUSE, false, "12");
  EXPECT_THAT(sent, ElementsAre(true, false));
}

TEST_F(GamePauseTest, LeavingAPausedMapThawsTheTimers) {
  Notify(MSG_GAME_TRIGGER_PAUSE, true, "12");
  // The request is still open here. Unless Release announces the end of the pause, the timer below
  // stays frozen.
  controller.Release();
  scheduler.Schedule(1000, Mark(1), false);
  EXPECT_THAT(After(1), ElementsAre(1));
}

TEST_F(GamePauseTest, AnimationTimersEndNewestFirstAndSurviveTheirCallbacks) {
  AniTimerController timers;
  timers.AddTimer(0.5f, Mark(1));
  // The newest timer runs first, so the order is 2, this one, 1. The timer it adds has no time
  // left but must wait for the next Update.
  timers.AddTimer(0.5f, {this, [&] { timers.AddTimer(0, Mark(3)); }});
  timers.AddTimer(0.5f, Mark(2));
  timers.Update(0.5f);
  EXPECT_THAT(fired, ElementsAre(2, 1));
  // Newer than the waiting mark 3, so it runs first and clears it before it can fire.
  timers.AddTimer(0, {this, [&] { timers.Clear(); }});
  timers.Update(1);
  EXPECT_THAT(fired, ElementsAre(2, 1));
}

}  // namespace
}  // namespace fern
