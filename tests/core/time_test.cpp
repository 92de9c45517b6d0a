/*
 * Checks countdown texts, time zones, date parsing, timers and a price table against written-out
 * results. Tests that measure a span put the clock under manual control and move it with Advance,
 * so they do not depend on how fast they run. The time zone is set the same way, by the test that
 * needs one.
 */
#include <gmock/gmock.h>

#include "config/table_datas.h"
#include "core/time/time_capsule.h"
#include "core/time/time_counter.h"
#include "core/time/time_helper.h"
#include "core/time/time_to_price.h"
#include "core/util/game_utils.h"
#include "platform/app/clock.h"

namespace fern {
namespace {

using platform::Clock;
using namespace TimeHelper;

TEST(TimeHelper, WritesCountdowns) {
  // From a day upwards the day format drops the seconds. GetNotHourTimeFormat lets minutes run
  // past 60: 4000 is 66 * 60 + 40. Without seconds, a begun minute counts as whole, so 3661 gives
  // 2 minutes and 59 gives 1. SecondToTimer drops whole days, so 25 hours read as 01.
  const std::pair<std::string, const char*> cases[] = {
      {GetHaveDayTimeFormat(0), "00h:00m:00s"},
      {GetHaveDayTimeFormat(3725), "1h:02m:05s"},
      {GetHaveDayTimeFormat(86400), "1D:00h:00m"},
      {GetHaveDayTimeFormat(90061), "1D:1h:01m"},
      {GetHaveHourTimeFormat(59), "00:00:59"},
      {GetHaveHourTimeFormat(3725), "1:02:05"},
      {GetNotHourTimeFormat(599), "09:59"},
      {GetNotHourTimeFormat(4000), "66:40"},
      {GetNotHaveSecondsFormat(3661), "1小时2分钟"},
      {GetNotHaveSecondsFormat(59), "1分钟"},
      {ConvertToHMS(7500), "2h 5m"},
      {ConvertToHMS(125), "2m 5s"},
      {ConvertToHMS(-5), "0s"},
      {GameUtils::SecondToTimer(90061), "01:01:01"},
  };
  for (const auto& [text, expected] : cases) EXPECT_EQ(text, expected);
}

TEST(TimeHelper, KeepsGreenwichAndLocalTimeApart) {
  // Five hours behind Greenwich, 02:30 on 1 March is 21:30 on the leap day, so mixing up the two
  // times would change the date as well.
  Clock::SetTimeZone(-5 * 3600);
  const int64_t stamp = ConvertStr2TimeStamp("2024/3/1 2:30:00", false);
  EXPECT_EQ(stamp, 1709260200);
  EXPECT_EQ(ConvertTimeStamp2Str(stamp, false), "2024/03/01 02:30:00");
  const DateTime local = ConvertLong2DT(stamp);
  EXPECT_EQ(local, DateTime(2024, 2, 29, 21, 30));
  EXPECT_EQ(local.Date(), DateTime(2024, 2, 29));
  EXPECT_EQ(GetLocalUnixTimeStamp(local), stamp);
  EXPECT_EQ(local.ToUniversalTime(), DateTime(2024, 3, 1, 2, 30));
  EXPECT_EQ(GMT2Local("Fri, 01 Mar 2024 02:30:00 GMT"), local);
}

TEST(DateTime, ReadsOnlyRealDates) {
  for (const char* text : {"2024-02-29", "2/29/2024 0:00", " 2024-02-29T00:00:00 "}) {
    EXPECT_EQ(DateTime::TryParse(text), DateTime(2024, 2, 29)) << text;
  }
  for (const char* text : {"", "2023-02-29", "2024-13-01", "2024-01", "2024-01-01 25:00", "2024-01-01 noon"}) {
    EXPECT_FALSE(DateTime::TryParse(text)) << text;
  }
}

TEST(TimeCapsule, MeasuresAnAbsenceThatBeganInAnEarlierRun) {
  Clock::UseManual(1'800'000'000'000);
  // This capsule is gone at the end of the line, so the start of the absence has to be kept
  // outside the object.
  TimeCapsule().Record(true);
  Clock::Advance(90);
  TimeCapsule nextRun;
  nextRun.Record(false);
  EXPECT_EQ(nextRun.Calc(), 90'000);
  // Calc hands out an absence once; asking again gives 0.
  EXPECT_EQ(nextRun.Calc(), 0);
}

TEST(TimeCounter, WaitsRunsAndRests) {
  Clock::UseManual(1'800'000'000'000);
  Clock::BeginFrame();
  Object owner;
  int frame = 0;
  std::vector<int> triggeredAt;
  TimeCounter counter(0.5f, 0.5f, 1, 1, 1, 2, {&owner, [&] { triggeredAt.push_back(frame); }});
  for (frame = 1; frame <= 20; ++frame) {
    Clock::Advance(0.25);
    Clock::BeginFrame();
    counter.Update();
  }
  // Frames are a quarter of a second apart, so the triggers fall at 1.5, 2 and 4.75 seconds: two
  // close together, then a rest before the next.
  EXPECT_THAT(triggeredAt, testing::ElementsAre(6, 8, 19));
}

TEST(TimeToPrice, TakesTheLastRowNotAboveTheMinutesLeft) {
  // The rows are out of order on purpose of the lookup, which must go by id and not by position.
  TableDatas::LoadCsv("table_bugtime", "id,Diamond,Gold\n10,3,30\n1,1,10\n5,2,20\n");
  // Seconds are cut to whole minutes: 299 is 4 minutes and takes row 1, 300 is 5 and takes row 5.
  // Below the first row the first still applies, and above the last row the last.
  for (const auto& [seconds, price] : {std::pair{-4, 1}, {299, 1}, {300, 2}, {36000, 3}}) {
    EXPECT_EQ(TimeToPrice::PriceDiamond(seconds), price) << seconds;
  }
  EXPECT_EQ(TimeToPrice::PriceGold(600), 30);
}

}  // namespace
}  // namespace fern
