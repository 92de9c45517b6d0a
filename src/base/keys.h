#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <type_traits>

// What the ordered collections share about their keys.
namespace fern::detail {

template <class Key>
struct KeyTraits {
  using Lookup = const Key&;

  // The tables index by the low bits, which are all alike in aligned pointers and in round ids.
  struct Hash {
    size_t operator()(const Key& key) const { return (std::hash<Key>()(key) * 0x9E3779B97F4A7C15ULL) >> 32; }
  };
};

// Text keys are looked up by view, so that a read never allocates.
template <>
struct KeyTraits<std::string> {
  using Lookup = std::string_view;
  using Hash = std::hash<std::string_view>;
};

template <class Key>
std::string DescribeKey(const Key& key) {
  if constexpr (std::is_convertible_v<Key, std::string_view>) {
    return std::string(key);
  } else if constexpr (std::is_integral_v<Key> || std::is_enum_v<Key>) {
    return std::to_string(static_cast<int64_t>(key));
  } else {
    return "?";
  }
}

[[noreturn]] void ThrowMissingKey(const std::string& key);
[[noreturn]] void ThrowDuplicateKey(const std::string& key);

}  // namespace fern::detail
