#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>

namespace fern {

enum class ParameterType { Float = 0, Int = 2, Long = 3, Bool = 5, String = 10 };

// The relations in which one value can stand to another, as bits.
namespace ParameterCompare {
inline constexpr int INVALID = 0;
inline constexpr int GREATER = 1;
inline constexpr int LESS = 2;
inline constexpr int EQUALS = 4;
inline constexpr int NOT_EQUAL = 8;
inline constexpr int GREATER_EQUALS = 16;
inline constexpr int LESS_EQUAL = 32;
}  // namespace ParameterCompare

// What a name is looked up by, so that no tick compares texts.
constexpr uint64_t ParameterKey(std::string_view name) {
  uint64_t hash = 14695981039346656037ULL;
  for (const char c : name) hash = (hash ^ static_cast<unsigned char>(c)) * 1099511628211ULL;
  return hash;
}

// A parameter's name with its type.
struct ParameterName {
  std::string_view name;
  uint64_t key = 0;
  ParameterType type = ParameterType::Float;
};

// A name that the compiler knows the type of, so that a write of another type does not get past it.
template <class T>
struct TreeParameter : ParameterName {
  constexpr TreeParameter(const char* text) : ParameterName{text, ParameterKey(text), kType} {}

  static constexpr ParameterType kType = std::is_same_v<T, bool>      ? ParameterType::Bool
                                         : std::is_same_v<T, int>     ? ParameterType::Int
                                         : std::is_same_v<T, int64_t> ? ParameterType::Long
                                         : std::is_same_v<T, float>   ? ParameterType::Float
                                                                      : ParameterType::String;
};

// One field for each type. The declared type says which of them comparisons look at.
struct ParameterValue {
  template <class T>
  T& Field() {
    if constexpr (std::is_same_v<T, bool>)
      return boolValue;
    else if constexpr (std::is_same_v<T, int>)
      return intValue;
    else if constexpr (std::is_same_v<T, int64_t>)
      return longValue;
    else if constexpr (std::is_same_v<T, float>)
      return floatValue;
    else
      return stringValue;
  }
  template <class T>
  const T& Field() const {
    return const_cast<ParameterValue*>(this)->Field<T>();
  }

  ParameterType parameterType = ParameterType::Float;
  bool boolValue = false;
  int intValue = 0;
  float floatValue = 0;
  int64_t longValue = 0;
  std::string stringValue;
};

// A value in a tree's description: a declaration, a leaf's setting, or one side of a comparison.
struct NodeParameter : ParameterValue {
  std::string parameterName;
  uint64_t key = 0;
  int compare = ParameterCompare::INVALID;  // the relations that pass
};

}  // namespace fern
