#include <gtest/gtest.h>

#include <vector>

#include "account/login_statistics.h"
#include "platform/app/clock.h"

namespace fern {
namespace {

constexpr int64_t kHour = 3'600'000;

// Local noon of a day in 2026, in milliseconds, with the device at UTC.
int64_t Noon(int day) { return platform::Clock::FromLocal({.year = 2026, .month = 3, .day = day, .hour = 12}) * 1000; }

// The calendar gains one entry for each new local day that the trusted clock confirms, and the entry times are kept
// once the game has been entered.
TEST(LoginStatistics, CountsEachLocalDayOnceOnTheTrustedClock) {
  platform::Clock::SetTimeZone(0);
  LoginStatisticsData data;
  LoginStatisticsController controller(data);
  std::vector<int> heard;
  Object owner;
  controller.AddOnLineDay({&owner, [&](int days) { heard.push_back(days); }});

  controller.InformationChanged(false, Noon(1));  // not trusted: nothing
  EXPECT_TRUE(data.LoginCalendarList.empty());
  controller.InformationChanged(true, Noon(1));  // before the game was entered: the day, but no entry times
  EXPECT_EQ(data.LoginCalendarList.size(), 1u);
  EXPECT_EQ(data.firstLoginGameTimeStamp, 0);
  EXPECT_EQ(data.FirstLoginGameTimeStamp(), Noon(1));

  controller.Login();
  controller.Login();
  EXPECT_EQ(data.LoginCount, 2);
  controller.InformationChanged(true, Noon(1) + kHour);  // the same day again
  controller.InformationChanged(true, Noon(1) + kHour);  // not later than the last
  EXPECT_EQ(data.LoginCalendarList.size(), 1u);
  EXPECT_EQ(data.firstLoginGameTimeStamp, Noon(1) + kHour);
  EXPECT_EQ(data.LastLoginGameTimeStamp, Noon(1) + kHour);

  controller.InformationChanged(true, Noon(2));
  controller.InformationChanged(true, Noon(1) + 2 * kHour);  // the clock set back: nothing until it passes again
  controller.InformationChanged(true, Noon(4));
  EXPECT_EQ(data.LoginCalendarList, (std::vector<int64_t>{Noon(1), Noon(2), Noon(4)}));
  EXPECT_EQ(heard, (std::vector<int>{1, 2, 3}));
  // Written once for the loaded account.
  EXPECT_EQ(data.firstLoginGameTimeStamp, Noon(1) + kHour);
  EXPECT_EQ(data.LastLoginGameTimeStamp, Noon(1) + kHour);
  platform::Clock::SetTimeZone(std::nullopt);
}

}  // namespace
}  // namespace fern
