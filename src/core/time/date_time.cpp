/*
 * Keeps a moment as one count of milliseconds since 1970 and derives the rest from it. Calendar
 * fields are worked out through CivilTime on demand, and changes of zone just shift the count.
 * Text is accepted only if it names a day and time that exist.
 */
#include "core/time/date_time.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "base/errors.h"
#include "base/format.h"
#include "base/numbers.h"
#include "base/parse.h"
#include "platform/app/clock.h"

namespace fern {
namespace {

using platform::CivilTime;
using platform::Clock;

// Rounds down, also below zero, for a positive divisor. Plain division takes -1 / 1000 to 0; here
// the remainder of -1 makes it -1, so a moment just before 1970 falls in the second before it.
int64_t FloorDivide(int64_t value, int64_t divisor) { return value / divisor - (value % divisor < 0 ? 1 : 0); }

// Empty unless every piece is a number.
std::vector<int> Numbers(std::string_view text, char separator) {
  std::vector<int> numbers;
  for (std::string_view piece : Split(text, separator)) {
    const std::optional<int> number = TryParseInt(piece);
    if (!number || *number < 0 || *number > 9999) return {};
    numbers.push_back(*number);
  }
  return numbers;
}

std::optional<int> FieldOf(const CivilTime& time, char letter) {
  switch (letter) {
    case 'y': return time.year;
    case 'M': return time.month;
    case 'd': return time.day;
    case 'H': return time.hour;
    case 'm': return time.minute;
    case 's': return time.second;
    default: return std::nullopt;
  }
}

}  // namespace

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second)
    : milliseconds(CivilTime{year, month, day, hour, minute, second}.ToSeconds() * 1000) {}

DateTime DateTime::FromMilliseconds(int64_t millisecondsSince1970) {
  DateTime time;
  time.milliseconds = millisecondsSince1970;
  return time;
}

DateTime DateTime::Now() { return UtcNow().ToLocalTime(); }

DateTime DateTime::UtcNow() { return FromMilliseconds(Clock::UnixMilliseconds()); }

std::optional<DateTime> DateTime::TryParse(std::string_view text) {
  text = Trim(text);
  const size_t gap = text.find_first_of(" T");
  std::vector<int> date = Numbers(ReplaceAll(text.substr(0, gap), "-", "/"), '/');
  std::vector<int> time = gap == text.npos ? std::vector{0, 0} : Numbers(text.substr(gap + 1), ':');
  if (date.size() != 3 || time.size() < 2 || time.size() > 3) return std::nullopt;
  // A last number above 31 cannot be a day, so the order is month/day/year: 12/31/2024 is rotated
  // to 2024, 12, 31.
  if (date[2] > 31) std::rotate(date.begin(), date.begin() + 2, date.end());
  // Adds the seconds as 0 when only hours and minutes were given.
  time.resize(3);

  const CivilTime written{date[0], date[1], date[2], time[0], time[1], time[2]};
  // The round trip finds fields that do not exist: 2023/2/30 comes back as March 2, differs from
  // what was written and is refused.
  if (written.month < 1 || written.month > 12 || CivilTime::FromSeconds(written.ToSeconds()) != written)
    return std::nullopt;
  return FromMilliseconds(written.ToSeconds() * 1000);
}

DateTime DateTime::Parse(std::string_view text) {
  if (const std::optional<DateTime> time = TryParse(text)) return *time;
  throw ParseError(Format("\"{0}\" is not a date", text));
}

int DateTime::Year() const { return Civil().year; }
int DateTime::Month() const { return Civil().month; }
int DateTime::Day() const { return Civil().day; }
int DateTime::DayOfWeek() const { return Civil().DayOfWeek(); }

DateTime DateTime::Date() const {
  return FromMilliseconds(FloorDivide(milliseconds, kMillisecondsPerDay) * kMillisecondsPerDay);
}

DateTime DateTime::AddSeconds(double seconds) const { return AddMilliseconds(ToLong(std::round(seconds * 1000))); }

DateTime DateTime::ToLocalTime() const { return AddSeconds(Clock::UtcOffset(WholeSeconds())); }

DateTime DateTime::ToUniversalTime() const {
  // Adds the difference between the zones instead of building a new time from whole seconds, which
  // keeps the milliseconds.
  return AddMilliseconds((Clock::FromLocal(Civil()) - WholeSeconds()) * 1000);
}

std::string DateTime::ToString(std::string_view pattern) const {
  const CivilTime time = Civil();
  std::string text;
  while (!pattern.empty()) {
    // A run of one letter is one field and its length the minimum width: for March, MM gives 03
    // and M gives 3. A run that ends the pattern finds no other character, hence the min.
    const size_t run = std::min(pattern.find_first_not_of(pattern[0]), pattern.size());
    const std::optional<int> field = FieldOf(time, pattern[0]);
    // Characters that are no field, such as / and :, are copied as they stand.
    text += field ? ToText(*field, Format("D{0}", run)) : std::string(run, pattern[0]);
    pattern.remove_prefix(run);
  }
  return text;
}

int64_t DateTime::WholeSeconds() const { return FloorDivide(milliseconds, 1000); }

CivilTime DateTime::Civil() const { return CivilTime::FromSeconds(WholeSeconds()); }

}  // namespace fern
