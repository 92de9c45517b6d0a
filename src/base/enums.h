#pragma once

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace fern {

// The names of one enumeration's members.
class EnumTable {
 public:
  struct Member {
    std::string_view name;
    int64_t value = 0;
  };

  template <class Enum>
  EnumTable(std::string_view names, std::initializer_list<Enum> values) {
    for (Enum value : values) Append(names, static_cast<int64_t>(value));
  }

  // The first member's name with this value, or else the number.
  std::string NameOf(int64_t value) const;
  std::optional<int64_t> ValueOf(std::string_view name) const;
  const std::vector<Member>& Members() const { return members; }

 private:
  void Append(std::string_view& names, int64_t value);

  std::vector<Member> members;
};

template <class Enum>
concept NamedEnum = requires(Enum value) { NamesOf(value); };

template <NamedEnum Enum>
std::string EnumName(Enum value) {
  return NamesOf(value).NameOf(static_cast<int64_t>(value));
}

template <NamedEnum Enum>
std::optional<Enum> TryParseEnum(std::string_view name) {
  const std::optional<int64_t> value = NamesOf(Enum{}).ValueOf(name);
  return value ? std::optional(static_cast<Enum>(*value)) : std::nullopt;
}

template <NamedEnum Enum>
std::vector<Enum> EnumValues() {
  std::vector<Enum> values;
  for (const EnumTable::Member& member : NamesOf(Enum{}).Members()) values.push_back(static_cast<Enum>(member.value));
  return values;
}

// An enumerator's number.
template <class Enum>
  requires std::is_enum_v<Enum>
constexpr auto ToNumber(Enum value) {
  return static_cast<std::underlying_type_t<Enum>>(value);
}

// Whether two sets of flags share a bit.
template <class Enum>
  requires std::is_enum_v<Enum>
constexpr bool HasAny(Enum flags, Enum wanted) {
  return (ToNumber(flags) & ToNumber(wanted)) != 0;
}

}  // namespace fern

// Gives an enumeration names for EnumName, TryParseEnum and Format. Write it after the enumeration, in its namespace:
//   FERN_ENUM_NAMES(Season, Spring, Summer, Autumn, Winter)
#define FERN_ENUM_NAMES(Enum, ...)                                     \
  inline const ::fern::EnumTable& NamesOf(Enum) {                      \
    using enum Enum;                                                   \
    static const ::fern::EnumTable table(#__VA_ARGS__, {__VA_ARGS__}); \
    return table;                                                      \
  }

// Lets an enumeration's members be combined as bits.
#define FERN_ENUM_FLAGS(Enum)                                                                          \
  constexpr Enum operator|(Enum a, Enum b) { return Enum(::fern::ToNumber(a) | ::fern::ToNumber(b)); } \
  constexpr Enum operator&(Enum a, Enum b) { return Enum(::fern::ToNumber(a) & ::fern::ToNumber(b)); } \
  constexpr Enum operator~(Enum a) { return Enum(~::fern::ToNumber(a)); }                              \
  constexpr Enum& operator|=(Enum& a, Enum b) { return a = a | b; }                                    \
  constexpr Enum& operator&=(Enum& a, Enum b) { return a = a & b; }
