#pragma once

#include <utility>

namespace fern {

// A value that one side raises and the other consumes: reading it puts the default back.
template <class T>
class TriggerValue {
 public:
  explicit TriggerValue(T fallback = {}) : defaultValue(std::move(fallback)) {}

  T Value() { return std::exchange(value, defaultValue); }
  void SetValue(T raised) { value = std::move(raised); }
  void SetDefault(T fallback) { defaultValue = std::move(fallback); }

 private:
  T value{};
  T defaultValue;
};

}  // namespace fern
