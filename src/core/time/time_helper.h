#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "base/text.h"
#include "core/time/date_time.h"

// Time stamps, which count from the start of 1970, and the texts of countdowns.
namespace fern::TimeHelper {

enum class TimeFomatTypeEnum { HAVE_DAYS, HAVE_HOUR, NO_HOUR, NO_FORMAT };

// Whether the trusted clock may be used. The scheduler keeps it up to date.
inline bool realTimeValid = false;

// The device's clock, which the player can change.
int64_t GetTimeStamp(bool toMilliseconds);
// The trusted clock in milliseconds; 0 while it is not valid.
int64_t GetRealTimeStamp();

// Countdowns, from seconds.
std::string GetHaveDayTimeFormat(int64_t time);  // 1D:1h:01m or 1h:02m:05s
std::string GetHaveHourTimeFormat(int time);     // 1:02:05
std::string GetNotHourTimeFormat(int time);      // 66:40
std::string GetNotHaveSecondsFormat(int time);   // hours and minutes, in Chinese
std::string ConvertToHMS(int64_t seconds);       // 2h 5m, 2m 5s or 7s
// Empty for HAVE_DAYS.
std::string FormatTime(TimeFomatTypeEnum type, int time);
// Rounds down to so many decimals; -1 for a negative time.
float MilliSecondToSecond(float ms, int bits);
std::string GetCurrentLongTime();

// Between stamps and Greenwich time.
int64_t ConvertStr2TimeStamp(std::string_view utcTimeStr, bool isMilliseconds);
int64_t ConvertDateTime2TimeStamp(DateTime utc, bool isMilliseconds);
DateTime ConvertTimeStamp2DateTime(int64_t timeStamp, bool isMilliseconds);
std::string ConvertTimeStamp2Str(int64_t timeStamp, bool isMilliseconds);
// So long from now.
DateTime ConvertTimeSpace2DateTime(int64_t timeSpace, bool isMilliseconds);

// Between stamps and local time. These count from what the local clock showed when 1970 began, so in summer time they
// are an hour off the true stamp.
DateTime LocalUnixStamp();
DateTime ConvertLong2DT(int64_t seconds);
// Now, for a text that is not a number of seconds.
DateTime ConvertStamp2DT(MaybeText seconds);
int64_t GetLocalUnixTimeStamp(DateTime local);  // seconds
int64_t ConvertDataTime2Long(DateTime local);   // milliseconds
DateTime ConvertLongToDateTime(int64_t milliseconds);

// Reads an HTTP date, "Sun, 06 Nov 1994 08:49:37 GMT", as local time. Throws ParseError.
DateTime GMT2Local(std::string_view gmt);

}  // namespace fern::TimeHelper
