#pragma once

#include <vector>

#include "base/delegate.h"

namespace fern {

// A value that a candidate sets only when a condition lets it. Where several conditions or key getters are added, the
// last one's answer counts; without either, nothing is enabled.
template <class T, class U>
class AttemptBaseValue {
 public:
  void SetValue(const U& candidate) {
    if (conditions.empty() || keys.empty()) {
      _enable = false;
      return;
    }
    bool enable = false;
    for (const Delegate<bool(const U&)>& condition : std::vector(conditions)) enable = condition(candidate);
    _enable = enable;
    if (!enable) return;
    for (const Delegate<T(const U&)>& key : std::vector(keys)) _value = key(candidate);
  }

  const T& Value() const { return _value; }
  bool Enable() const { return _enable; }

  void AddEnableConListener(const Delegate<bool(const U&)>& condition) {
    if (condition) conditions.push_back(condition);
  }
  void RemoveEnableConListener(const Delegate<bool(const U&)>& condition) { std::erase(conditions, condition); }
  void AddKeyValueListener(const Delegate<T(const U&)>& key) {
    if (key) keys.push_back(key);
  }
  void RemoveKeyValueListener(const Delegate<T(const U&)>& key) { std::erase(keys, key); }

 private:
  T _value{};
  bool _enable = false;
  std::vector<Delegate<bool(const U&)>> conditions;
  std::vector<Delegate<T(const U&)>> keys;
};

}  // namespace fern
