#include <gmock/gmock.h>

#include "activitylevel/activity_dial_control.h"
#include "activitylevel/messages.h"
#include "core/game_server.h"
#include "core/time/scheduler.h"
#include "persistence/player.h"
#include "platform/app/clock.h"
#include "tests/support/archive.h"
#include "tests/support/interface.h"
#include "tests/support/tables.h"

namespace fern {
namespace {

using platform::Clock;

constexpr int64_t kMorning = 1'800'000'000;

// The gold turntable with a cooling of 60 seconds after each spin.
class ActivityDialCooling : public InterfaceTest {
 protected:
  ActivityDialCooling() {
    Clock::UseManual(kMorning * 1000);
    Clock::SetTimeZone(0);
    SetRows("table_baseconfig", "id,Parameter1\n24,60\n25,5");
    LoadPlayer();
    AddEventListener(MSG_ACTIVITYDIAL_REFRESHVIEW, {this, [this] { ++refreshes; }});
  }
  static ActivityDialControl& Dial() { return *GameServer::GetInstance().player->activityDialControl; }
  static void Play(int seconds) {
    for (int second = 0; second < seconds; ++second) {
      Clock::Advance(1);
      Scheduler::GetInstance().Update();
    }
  }

  int refreshes = 0;
};

// The cooling runs as a count-down of one tick a second, the first in the next pass: its last tick, which ends the
// cooling and refreshes the window, comes a second before the full time has passed.
TEST_F(ActivityDialCooling, EndsOnTheCountDownsLastTick) {
  Dial().OnActivityDialCooling(0);
  Scheduler::GetInstance().Update();
  EXPECT_TRUE(Dial()._IsCooling());
  Play(58);
  EXPECT_TRUE(Dial()._IsCooling()) << "58 seconds in";
  EXPECT_EQ(refreshes, 0);
  Play(1);
  EXPECT_FALSE(Dial()._IsCooling()) << "59 seconds in";
  EXPECT_EQ(Dial()._CoolingStamp(), 0);
  EXPECT_EQ(refreshes, 1);
  Play(5);
  EXPECT_EQ(refreshes, 1) << "once";
}

}  // namespace
}  // namespace fern
