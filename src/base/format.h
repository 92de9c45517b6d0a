#pragma once

#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>

#include "base/enums.h"
#include "base/geometry.h"
#include "base/text.h"

namespace fern {

// One value to be written into a text. Booleans read "True" and "False", floats show seven significant digits,
// enumerators their name if they have one, and an absent text nothing.
class FormatArgument {
 public:
  FormatArgument(bool value) : text(value ? "True" : "False") {}
  FormatArgument(char value) : text(1, value) {}
  template <std::integral Integer>
  FormatArgument(Integer value) : kind(Kind::Integer), integer(static_cast<int64_t>(value)) {}
  FormatArgument(float value) : kind(Kind::Float), real(value) {}
  FormatArgument(double value) : kind(Kind::Double), real(value) {}
  FormatArgument(const char* value) : text(value ? value : "") {}
  FormatArgument(std::string_view value) : text(value) {}
  FormatArgument(const std::string& value) : text(value) {}
  FormatArgument(const MaybeText& value) : text(OrEmpty(value)) {}
  FormatArgument(const OptionalText& value) : text(OrEmpty(value)) {}
  FormatArgument(Cell value);
  FormatArgument(Vec2 value);
  FormatArgument(Vec3 value);
  FormatArgument(const void*) = delete;
  template <class Enum>
    requires std::is_enum_v<Enum>
  FormatArgument(Enum value) {
    if constexpr (NamedEnum<Enum>) {
      text = EnumName(value);
    } else {
      text = std::to_string(static_cast<int64_t>(value));
    }
  }

  // Number styles: D2 (padded), X2 (hexadecimal), F1 (fixed), N0 (grouped), G7, and pictures such as 00 or 0.##.
  std::string ToText(std::string_view style = {}) const;

 private:
  enum class Kind { Text, Integer, Float, Double };

  Kind kind = Kind::Text;
  int64_t integer = 0;
  double real = 0;
  std::string text;
};

// Fills {0}, {1:D2} and {0,4} from the arguments; {{ and }} are braces. Throws ParseError for a malformed pattern or a
// missing argument.
std::string FormatList(std::string_view pattern, std::span<const FormatArgument> arguments);

template <class... Args>
std::string Format(std::string_view pattern, const Args&... args) {
  const std::initializer_list<FormatArgument> arguments = {FormatArgument(args)...};
  return FormatList(pattern, {arguments.begin(), arguments.size()});
}

inline std::string ToText(const FormatArgument& value, std::string_view style = {}) { return value.ToText(style); }

}  // namespace fern
