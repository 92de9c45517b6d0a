#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace fern {

namespace platform {
struct CivilTime;
}

// What a calendar and a clock on the wall show, to the millisecond. It knows no zone: the one who made it does.
class DateTime {
 public:
  static constexpr int64_t kMillisecondsPerDay = 86'400'000;

  // The start of 1970.
  DateTime() = default;
  DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);
  static DateTime FromMilliseconds(int64_t millisecondsSince1970);
  // The device's clock, in its own zone and at Greenwich.
  static DateTime Now();
  static DateTime UtcNow();
  // Reads year-month-day or month/day/year, with "-" or "/", and an optional h:m or h:m:s. Parse throws ParseError.
  static std::optional<DateTime> TryParse(std::string_view text);
  static DateTime Parse(std::string_view text);

  int64_t Milliseconds() const { return milliseconds; }
  int Year() const;
  int Month() const;
  int Day() const;
  // 0 is Sunday.
  int DayOfWeek() const;
  // The midnight at which this day began.
  DateTime Date() const;

  DateTime AddMilliseconds(int64_t count) const { return FromMilliseconds(milliseconds + count); }
  DateTime AddSeconds(double seconds) const;
  DateTime AddMinutes(double minutes) const { return AddSeconds(minutes * 60); }
  DateTime AddHours(double hours) const { return AddSeconds(hours * 3600); }
  DateTime AddDays(double days) const { return AddSeconds(days * 86400); }
  double SecondsSince(DateTime earlier) const {
    return static_cast<double>(milliseconds - earlier.milliseconds) / 1000;
  }

  // Takes this as Greenwich time and gives the device's, and the other way round.
  DateTime ToLocalTime() const;
  DateTime ToUniversalTime() const;

  // Fills in yyyy, MM, dd, HH, mm and ss; a single M, d or H is not padded.
  std::string ToString(std::string_view pattern = "yyyy/MM/dd HH:mm:ss") const;

  auto operator<=>(const DateTime&) const = default;

 private:
  int64_t WholeSeconds() const;
  platform::CivilTime Civil() const;

  int64_t milliseconds = 0;
};

}  // namespace fern
