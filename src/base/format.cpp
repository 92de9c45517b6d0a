/*
 * Expands a pattern in one walk from left to right. FormatList copies plain text and hands each
 * hole to FillHole, which splits it into index, width and style, asks the argument for its text
 * and pads the result. Number styles work on the magnitude alone, and ToText puts the sign back
 * last.
 */
#include "base/format.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "base/errors.h"
#include "base/numbers.h"
#include "base/parse.h"

namespace fern {
namespace {

constexpr int kWidest = 1000;

// Counts only the digits before the point, so "7.5" at width 2 becomes "07.5".
std::string PadDigits(std::string digits, size_t width) {
  const size_t whole = std::min(digits.find('.'), digits.size());
  return digits.insert(0, width > whole ? width - whole : 0, '0');
}

std::string GroupThousands(std::string digits) {
  // Works leftwards from the point: "1234567" gets a comma at 4, then at 1, and stops there, so
  // none is put in front of the first digit.
  for (size_t at = std::min(digits.find('.'), digits.size()); at > 3; at -= 3) digits.insert(at - 3, ",");
  return digits;
}

// Halves round away from zero, as a player expects of a price or a percentage.
std::string Fixed(long double magnitude, int decimals) {
  const long double scale = std::pow(10.0L, decimals);
  // The tiny factor lifts halves that binary storage left just short: 1.005 scales to
  // 100.49999999999999, is nudged past 100.5 and gives 1.01. Without decimals the factor is
  // exactly 1, which keeps large whole numbers unchanged.
  return fmt::format("{:.{}f}", std::floor(magnitude * scale * (1 + 1e-15L * (decimals > 0)) + 0.5L) / scale, decimals);
}

// A picture such as 00 or 0.##: a 0 is a digit that always shows, a # one that shows when needed.
std::string Pictured(long double magnitude, std::string_view picture) {
  const size_t point = std::min(picture.find('.'), picture.size());
  const std::string_view whole = picture.substr(0, point);
  const std::string_view fraction = picture.substr(std::min(point + 1, picture.size()));
  std::string digits = Fixed(magnitude, static_cast<int>(fraction.size()));
  // At most as many zeros go as the fraction has # signs. With 0.0# the value 2 starts as "2.00"
  // and ends as "2.0"; with 0.## it shrinks to "2.", and the next line drops the point.
  for (auto spare = std::ranges::count(fraction, '#'); spare > 0 && digits.back() == '0'; --spare) digits.pop_back();
  if (digits.back() == '.') digits.pop_back();
  digits = PadDigits(digits, std::ranges::count(whole, '0'));
  return ContainsText(whole, ",") ? GroupThousands(digits) : digits;
}

std::string Styled(long double magnitude, std::string_view style) {
  if (style.find_first_not_of("0#.,") == style.npos) return Pictured(magnitude, style);
  // No size is not the same as size 0: F falls back to two decimals, while F0 shows none.
  const std::optional<int> size =
      style.size() > 1 ? std::optional(Clamp(ParseInt(style.substr(1)), 0, 99)) : std::nullopt;
  switch (ToUpper(style)[0]) {
    case 'D': return PadDigits(Fixed(magnitude, 0), size.value_or(0));
    case 'F': return Fixed(magnitude, size.value_or(2));
    case 'N': return GroupThousands(Fixed(magnitude, size.value_or(2)));
    case 'G': return fmt::format("{:.{}G}", magnitude, size.value_or(15));
    default: throw ParseError("'" + std::string(style) + "' is not a number style");
  }
}

// Fills one "index[,width][:style]".
std::string FillHole(std::string_view hole, std::span<const FormatArgument> arguments) {
  const size_t colon = std::min(hole.find(':'), hole.size());
  // A comma counts as the width's only before the colon. In "0:#,0" it belongs to the picture, so
  // the hole has no width.
  const size_t comma = std::min(hole.find(','), colon);
  const int index = ParseInt(hole.substr(0, comma));
  if (index < 0 || index >= std::ssize(arguments)) throw ParseError("There is no argument " + std::to_string(index));
  const int width = comma < colon ? Clamp(ParseInt(hole.substr(comma + 1, colon - comma - 1)), -kWidest, kWidest) : 0;

  const std::string text = arguments[index].ToText(hole.substr(std::min(colon + 1, hole.size())));
  // Text longer than the width is kept whole. A positive width pads on the left and a negative one
  // on the right: 7 in {0,3} gives two spaces and then 7. The length is measured by Utf16Length,
  // not in bytes.
  const std::string padding(std::max(0, std::abs(width) - Utf16Length(text)), ' ');
  return width < 0 ? text + padding : padding + text;
}

}  // namespace

// These three are turned into text on construction, so a style given to ToText later has no effect
// on them.
FormatArgument::FormatArgument(Cell value) : text(Format("({0}, {1})", value.x, value.y)) {}
FormatArgument::FormatArgument(Vec2 value) : text(Format("({0:F1}, {1:F1})", value.x, value.y)) {}
FormatArgument::FormatArgument(Vec3 value) : text(Format("({0:F1}, {1:F1}, {2:F1})", value.x, value.y, value.z)) {}

std::string FormatArgument::ToText(std::string_view style) const {
  if (kind == Kind::Text) return text;
  if (kind == Kind::Integer && style.empty()) return std::to_string(integer);
  if (kind == Kind::Integer && (style[0] == 'x' || style[0] == 'X')) {
    // A missing or unreadable size means no padding. For X2 the value 10 goes from "a" to "0a" to
    // "0A".
    const std::string digits =
        PadDigits(fmt::format("{:x}", integer), Clamp(TryParseInt(style.substr(1)).value_or(0), 0, 99));
    return style[0] == 'X' ? ToUpper(digits) : digits;
  }
  if (std::isnan(real)) return "NaN";
  if (std::isinf(real)) return real < 0 ? "-Infinity" : "Infinity";

  long double value = integer;
  if (kind != Kind::Integer) {
    // Rounding to the type's significant digits comes before any style, so that the 0.1f stored as
    // 0.100000001 is styled as 0.1. The test for zero also turns negative zero into plain zero.
    const std::string significant = fmt::format("{:.{}G}", real == 0 ? 0.0 : real, kind == Kind::Float ? 7 : 15);
    if (style.empty()) return significant;
    value = TryParseDouble(significant).value_or(real);
  }
  const std::string digits = Styled(std::abs(value), style);
  // The sign is decided after rounding, so -0.4 in F0 reads "0" and not "-0". It adds to the
  // padded width: -5 in D2 is "-05".
  return value < 0 && digits.find_first_of("123456789") != digits.npos ? "-" + digits : digits;
}

std::string FormatList(std::string_view pattern, std::span<const FormatArgument> arguments) {
  std::string result;
  for (size_t at = 0; at < pattern.size(); ++at) {
    const char c = pattern[at];
    if (c != '{' && c != '}') {
      result += c;
    } else if (at + 1 < pattern.size() && pattern[at + 1] == c) {
      result += pattern[++at];
    } else {
      const size_t close = pattern.find('}', at);
      if (c == '}' || close == pattern.npos) throw ParseError("Unmatched brace in '" + std::string(pattern) + "'");
      result += FillHole(pattern.substr(at + 1, close - at - 1), arguments);
      // The loop's own step then moves past the closing brace.
      at = close;
    }
  }
  return result;
}

}  // namespace fern
