#pragma once

// Reading the members of a web service's reply. The JSON reader casts a number to the integer asked for whatever its
// size, which for a float beyond the integer's range is undefined and for a large whole number gives another number;
// these refuse a number that the integer cannot hold, as they refuse a member of the wrong kind.

#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <type_traits>

namespace fern {

// `value` as `get<T>()` reads it; throws std::out_of_range for a number that an integer T cannot hold. A float is cut
// to its whole part, as before.
template <class T>
T JsonGet(const nlohmann::json& value) {
  if constexpr (std::is_integral_v<T> && !std::is_same_v<T, bool>) {
    using Limits = std::numeric_limits<T>;
    bool fits = true;
    if (value.is_number_float()) {
      // Both bounds are powers of two, which a double holds exactly; a NaN fails both.
      const double whole = std::trunc(value.get<double>());
      fits = whole >= static_cast<double>(Limits::min()) && whole < std::ldexp(1.0, Limits::digits);
    } else if (value.is_number_unsigned()) {
      fits = value.get<uint64_t>() <= static_cast<uint64_t>(Limits::max());
    } else if (value.is_number_integer()) {
      const int64_t number = value.get<int64_t>();
      if constexpr (Limits::is_signed) {
        fits = number >= Limits::min() && number <= Limits::max();
      } else {
        fits = number >= 0 && static_cast<uint64_t>(number) <= Limits::max();
      }
    }
    if (!fits) throw std::out_of_range("the number " + value.dump() + " is out of range");
  }
  return value.get<T>();
}

// The member `key` of `object` as `object.value(key, fallback)` reads it, with an integer checked as above.
template <class T>
T JsonMember(const nlohmann::json& object, const char* key, T fallback) {
  if (!object.is_object()) return object.value(key, fallback);  // throws, as the JSON reader does
  const auto found = object.find(key);
  return found == object.end() ? fallback : JsonGet<T>(*found);
}

}  // namespace fern
