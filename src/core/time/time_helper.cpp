/*
 * Turns stamps, DateTime values and countdown seconds into one another. The Greenwich conversions
 * use a DateTime's milliseconds as they are, while the local ones add or subtract LocalUnixStamp,
 * so a stamp made by one family should be read back by the same one. The countdown texts come from
 * whole-number division and remainders.
 */
#include "core/time/time_helper.h"

#include <cmath>

#include "base/errors.h"
#include "base/format.h"
#include "base/lists.h"
#include "base/parse.h"
#include "core/game_server.h"
#include "core/time/realtime.h"
#include "platform/app/log.h"

namespace fern::TimeHelper {
namespace {

constexpr int kMinute = 60;
constexpr int kHour = 3600;
constexpr int kDay = 86400;

// An hour has one digit, unless it is zero.
std::string HourText(int64_t hours) { return hours == 0 ? "00" : ToText(hours); }

}  // namespace

int64_t GetTimeStamp(bool toMilliseconds) { return ConvertDateTime2TimeStamp(DateTime::UtcNow(), toMilliseconds); }

int64_t GetRealTimeStamp() {
  const Ptr<Realtime>& realtime = GameServer::GetInstance().realtime;
  // The clock object may be absent as well as not valid; both cases give 0, which callers must not
  // take for a time.
  return realtime && realTimeValid ? realtime->GetCurrentTime() : 0;
}

std::string GetHaveDayTimeFormat(int64_t time) {
  // For 3725 seconds this gives 1h:02m, and :05s is added below. From a whole day on the seconds
  // give way to the day count: 90000 becomes 1D:1h:00m.
  const std::string hoursAndMinutes = Format("{0}h:{1:D2}m", HourText(time % kDay / kHour), time % kHour / kMinute);
  if (time / kDay != 0) return Format("{0}D:{1}", time / kDay, hoursAndMinutes);
  return Format("{0}:{1:D2}s", hoursAndMinutes, time % kMinute);
}

std::string GetHaveHourTimeFormat(int time) {
  return Format("{0}:{1:D2}:{2:D2}", HourText(time / kHour), time % kHour / kMinute, time % kMinute);
}

std::string GetNotHourTimeFormat(int time) { return Format("{0:D2}:{1:D2}", time / kMinute, time % kMinute); }

std::string GetNotHaveSecondsFormat(int time) {
  // Left-over seconds count as a whole minute, so 61 seconds show 2 minutes and a wait of 1 second
  // does not show 0.
  const std::string minutes = Format("{0}分钟", time % kHour / kMinute + (time % kMinute > 0 ? 1 : 0));
  return time >= kHour ? Format("{0}小时{1}", time / kHour, minutes) : minutes;
}

std::string ConvertToHMS(int64_t seconds) {
  if (seconds < 0) return "0s";
  // The largest unit is tested first and only two units are shown. Hours are not cut at a day:
  // 90000 gives 25h 0m.
  if (seconds >= kHour) return Format("{0}h {1}m", seconds / kHour, seconds % kHour / kMinute);
  if (seconds >= kMinute) return Format("{0}m {1}s", seconds / kMinute, seconds % kMinute);
  return Format("{0}s", seconds);
}

std::string FormatTime(TimeFomatTypeEnum type, int time) {
  switch (type) {
    case TimeFomatTypeEnum::HAVE_HOUR: return GetHaveHourTimeFormat(time);
    case TimeFomatTypeEnum::NO_HOUR: return GetNotHourTimeFormat(time);
    case TimeFomatTypeEnum::NO_FORMAT: return ToText(time);
    default: return {};
  }
}

float MilliSecondToSecond(float ms, int bits) {
  // Written as a negation so that a NaN, which fails every comparison, also gives -1.
  if (!(ms >= 0)) return -1;
  switch (bits) {
    // Scales so that the wanted decimals become whole, cuts the rest and scales back: 1234 ms
    // becomes 12 and then 1.2.
    case 1: return std::floor(ms * 0.01f) * 0.1f;
    case 2: return std::floor(ms * 0.1f) * 0.01f;
    case 3: return ms * 0.001f;
    default: return std::floor(ms * 0.001f);
  }
}

std::string GetCurrentLongTime() { return DateTime::Now().ToString("HH:mm:ss"); }

int64_t ConvertStr2TimeStamp(std::string_view utcTimeStr, bool isMilliseconds) {
  return ConvertDateTime2TimeStamp(DateTime::Parse(utcTimeStr), isMilliseconds);
}

int64_t ConvertDateTime2TimeStamp(DateTime utc, bool isMilliseconds) {
  // Whole-number division drops the part of a second: 1999 ms gives 1.
  return utc.Milliseconds() / (isMilliseconds ? 1 : 1000);
}

DateTime ConvertTimeStamp2DateTime(int64_t timeStamp, bool isMilliseconds) {
  return DateTime::FromMilliseconds(timeStamp * (isMilliseconds ? 1 : 1000));
}

std::string ConvertTimeStamp2Str(int64_t timeStamp, bool isMilliseconds) {
  return ConvertTimeStamp2DateTime(timeStamp, isMilliseconds).ToString();
}

DateTime ConvertTimeSpace2DateTime(int64_t timeSpace, bool isMilliseconds) {
  // The present is read in the caller's unit, so that it can be added to the span directly.
  return ConvertTimeStamp2DateTime(GetTimeStamp(isMilliseconds) + timeSpace, isMilliseconds);
}

DateTime LocalUnixStamp() { return DateTime().ToLocalTime(); }

DateTime ConvertLong2DT(int64_t seconds) { return ConvertLongToDateTime(seconds * 1000); }

DateTime ConvertStamp2DT(MaybeText seconds) {
  // An empty text means now without a complaint; a text that is not a number gives now too, but is
  // logged.
  if (IsNullOrEmpty(seconds)) return DateTime::Now();
  if (const std::optional<int64_t> stamp = TryParseLong(seconds)) return ConvertLong2DT(*stamp);
  platform::Log::Error(Format("ConvertStamp2DT error ts[{0}]", seconds));
  return DateTime::Now();
}

int64_t GetLocalUnixTimeStamp(DateTime local) { return ConvertDataTime2Long(local) / 1000; }

// The inverse of ConvertLongToDateTime. Where the local clock showed 08:00 as 1970 began, 08:00:10
// on that day gives 10000.
int64_t ConvertDataTime2Long(DateTime local) { return local.Milliseconds() - LocalUnixStamp().Milliseconds(); }

DateTime ConvertLongToDateTime(int64_t milliseconds) { return LocalUnixStamp().AddMilliseconds(milliseconds); }

DateTime GMT2Local(std::string_view gmt) {
  constexpr std::string_view kMonths[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                          "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
  const std::vector<std::string_view> words = Split(gmt, ' ');
  // The six words are weekday, day, month, year, time and zone.
  if (words.size() != 6 || words[5] != "GMT") throw ParseError(Format("\"{0}\" is not an HTTP date", gmt));
  // Reorders the words for the parser, with the month's place in the list, counted from 0, raised
  // by one: Nov is at 10, so the text becomes 1994-11-06 08:49:37.
  return DateTime::Parse(Format("{0}-{1}-{2} {3}", words[3], IndexOf(kMonths, words[2]) + 1, words[1], words[4]))
      .ToLocalTime();
}

}  // namespace fern::TimeHelper
