#pragma once

// Reading what a web service, a content server or a plug-in answers. Copying, comparing or writing a JSON value goes
// down its nesting on the stack, so an answer nested deeper than any that they send is refused as it is read. The JSON
// reader casts a number to the integer asked for whatever its size, which for a float beyond the integer's range is
// undefined and for a large whole number gives another number; these refuse a number that the integer cannot hold, as
// they refuse a member of the wrong kind.

#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace fern {

inline constexpr int kReplyDepth = 64;  // objects and lists, one inside another

// `text` as `Json::parse(text)` reads it, with a reply nested deeper than kReplyDepth refused: throws
// `Json::parse_error` for either, or, with `allowExceptions` false, gives a discarded value as that reader does.
template <class Json = nlohmann::json>
Json ParseReply(std::string_view text, bool allowExceptions = true) {
  struct TooDeep {};
  // An object or a list starts at the depth of what holds it, the outermost at 0.
  const auto shallow = [](int depth, typename Json::parse_event_t event, Json&) {
    const bool opens = event == Json::parse_event_t::object_start || event == Json::parse_event_t::array_start;
    if (opens && depth >= kReplyDepth) throw TooDeep();
    return true;
  };
  try {
    return Json::parse(text, shallow, allowExceptions);
  } catch (const TooDeep&) {
    if (allowExceptions) throw Json::parse_error::create(101, 0, "the reply is nested too deeply", nullptr);
    return Json(Json::value_t::discarded);
  }
}

template <class T>
struct IsJsonList : std::false_type {};
template <class Item>
struct IsJsonList<std::vector<Item>> : std::true_type {};

// `value` as `get<T>()` reads it; throws `Json::out_of_range` for a number that an integer T, or the integer under an
// enumeration or in a list, cannot hold, where a member of the wrong kind throws `Json::type_error`. A float is cut to
// its whole part, as before.
template <class T, class Json>
T JsonGet(const Json& value) {
  if constexpr (std::is_enum_v<T>) {
    return static_cast<T>(JsonGet<std::underlying_type_t<T>>(value));
  } else if constexpr (IsJsonList<T>::value) {
    if (!value.is_array()) return value.template get<T>();  // throws, as the JSON reader does
    T list;
    for (const Json& item : value) list.push_back(JsonGet<typename T::value_type>(item));
    return list;
  } else if constexpr (std::is_integral_v<T> && !std::is_same_v<T, bool>) {
    using Limits = std::numeric_limits<T>;
    bool fits = true;
    if (value.is_number_float()) {
      // Both bounds are powers of two, which a double holds exactly; a NaN fails both.
      const double whole = std::trunc(value.template get<double>());
      fits = whole >= static_cast<double>(Limits::min()) && whole < std::ldexp(1.0, Limits::digits);
    } else if (value.is_number_unsigned()) {
      fits = value.template get<uint64_t>() <= static_cast<uint64_t>(Limits::max());
    } else if (value.is_number_integer()) {
      const int64_t number = value.template get<int64_t>();
      if constexpr (Limits::is_signed) {
        fits = number >= Limits::min() && number <= Limits::max();
      } else {
        fits = number >= 0 && static_cast<uint64_t>(number) <= Limits::max();
      }
    }
    if (!fits) throw Json::out_of_range::create(406, "the number " + value.dump() + " is out of range", &value);
    return value.template get<T>();
  } else {
    return value.template get<T>();
  }
}

// The member `key` of `object` as `object.value(key, fallback)` reads it, with an integer checked as above.
template <class T, class Json>
T JsonMember(const Json& object, const char* key, T fallback) {
  if (!object.is_object()) return object.value(key, fallback);  // throws, as the JSON reader does
  const auto found = object.find(key);
  return found == object.end() ? fallback : JsonGet<T>(*found);
}

}  // namespace fern
