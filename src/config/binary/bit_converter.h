#pragma once

#include <bit>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <type_traits>

// Between numbers and their little-endian bytes, which travel in std::string.
namespace fern::Bit::BitConverter {

static_assert(std::endian::native == std::endian::little);

// Whether so many bytes lie inside from `start` on.
inline bool Holds(std::string_view bytes, int64_t start, int64_t length) {
  return start >= 0 && length >= 0 && length <= static_cast<int64_t>(bytes.size()) - start;
}
// Those bytes. Throws ArgumentError when they do not.
std::string_view Range(std::string_view bytes, int startIndex, int length);

// Writes over the first bytes of `result`, which grows only if it is too short.
template <class Number>
  requires std::is_arithmetic_v<Number>
void GetBytes(Number value, std::string& result) {
  if (result.size() < sizeof value) result.resize(sizeof value);
  std::memcpy(result.data(), &value, sizeof value);
}

// To<int32_t>, To<float> and so on. Any byte but 0 is a true bool.
template <class Number>
  requires std::is_arithmetic_v<Number>
Number To(std::string_view bytes, int startIndex) {
  std::conditional_t<std::is_same_v<Number, bool>, uint8_t, Number> value;
  std::memcpy(&value, Range(bytes, startIndex, sizeof value).data(), sizeof value);
  return static_cast<Number>(value);
}

// "0A-FF".
std::string ToString(std::string_view bytes);

}  // namespace fern::Bit::BitConverter
