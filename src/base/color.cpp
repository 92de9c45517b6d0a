/*
 * Reads a colour from a name, in any letter case, or from hexadecimal digits after a '#'. Text
 * that fits neither form gives an empty result rather than an error.
 */
#include "base/color.h"

#include <charconv>
#include <utility>

#include "base/text.h"

namespace fern {
namespace {

constexpr std::pair<std::string_view, Color> kNamedColors[] = {
    {"white", Color::White()},    {"black", Color::Black()}, {"clear", Color::Clear()},
    {"red", {1, 0, 0}},           {"green", {0, 1, 0}},      {"blue", {0, 0, 1}},
    {"yellow", {1, 1, 0}},        {"orange", {1, 0.5f, 0}},  {"purple", {0.63f, 0.13f, 0.94f}},
    {"grey", {0.5f, 0.5f, 0.5f}},
};

}  // namespace

std::optional<Color> TryParseColor(std::string_view text) {
  for (const auto& [name, color] : kNamedColors) {
    if (EqualsIgnoreCase(text, name)) return color;
  }
  if (!text.starts_with('#')) return std::nullopt;
  text.remove_prefix(1);
  if (text.size() != 3 && text.size() != 4 && text.size() != 6 && text.size() != 8) return std::nullopt;

  const size_t digits = text.size() <= 4 ? 1 : 2;
  // Opacity starts at 255, so three or six digits give an opaque colour.
  int channels[] = {0, 0, 0, 255};
  for (size_t i = 0; i * digits < text.size(); ++i) {
    const char* first = text.data() + i * digits;
    unsigned value = 0;
    // The parser stops at the first character that is not a digit, so "1g" ends early and is
    // refused.
    if (std::from_chars(first, first + digits, value, 16).ptr != first + digits) return std::nullopt;
    // Multiplying by 17 doubles a single digit: 8 becomes 136, which is 0x88, and f becomes 255.
    channels[i] = static_cast<int>(digits == 1 ? value * 17 : value);
  }
  return Color::FromBytes(channels[0], channels[1], channels[2], channels[3]);
}

}  // namespace fern
