#pragma once

#include <utility>

#include "base/event.h"

namespace fern {

// A value that tells its listeners of every write, also of one that changes nothing.
template <class T>
class MonitorData {
 public:
  explicit MonitorData(T initial = {}) : data(std::move(initial)) {}

  const T& Data() const { return data; }
  // Tells the evolution listeners, then the change listeners.
  void SetData(T value) {
    const T previous = std::exchange(data, value);
    onValueEvolution(value, previous);
    onChangeValue(T(data));
  }

  void AddChangeValueListenner(const Action<T>& listener) { onChangeValue.Add(listener); }
  void RemoveChangeValueListenner(const Action<T>& listener) { onChangeValue.Remove(listener); }
  // These listeners get the new value and the old one.
  void AddValueEvolutionListenner(const Action<T, T>& listener) { onValueEvolution.Add(listener); }
  void RemoveValueEvolutionListenner(const Action<T, T>& listener) { onValueEvolution.Remove(listener); }

 private:
  T data;
  Event<void(T)> onChangeValue;
  Event<void(T, T)> onValueEvolution;
};

}  // namespace fern
