#pragma once

#include <utility>

#include "core/util/monitor_data.h"

namespace fern {

// A monitored value with a tag, so that one listener can serve many values.
template <class T>
class SimplexMonitor final : public Object {
 public:
  // Takes the current value and an operand; gives the result and whether it is acceptable.
  using Operation = std::pair<T, bool> (*)(T current, T operand);

  SimplexMonitor(T initial, int tag) : type(tag), monitor(std::move(initial)) {
    monitor.AddChangeValueListenner({this, &SimplexMonitor::OnMonitorChange});
    monitor.AddValueEvolutionListenner({this, &SimplexMonitor::OnMonitorEvolution});
  }
  SimplexMonitor(const SimplexMonitor&) = delete;
  SimplexMonitor& operator=(const SimplexMonitor&) = delete;

  const T& Data() const { return monitor.Data(); }
  void SetData(T value) { monitor.SetData(std::move(value)); }
  // Writes the operation's result if it is acceptable, and answers whether it was.
  bool Operate(T operand, Operation operation) {
    const auto [result, accepted] = operation(Data(), operand);
    if (accepted) SetData(result);
    return accepted;
  }

  // Called in this order: (new, old, tag), (value, tag), (value).
  void AddEvolutionListener(const Action<T, T, int>& added) { evolutionListener.Add(added); }
  void RemoveEvolutionListener(const Action<T, T, int>& removed) { evolutionListener.Remove(removed); }
  void AddChangeListener(const Action<T, int>& added) { listener.Add(added); }
  void RemoveChangeListener(const Action<T, int>& removed) { listener.Remove(removed); }
  void AddChangeListener(const Action<T>& added) { listener2.Add(added); }
  void RemoveChangeListener(const Action<T>& removed) { listener2.Remove(removed); }

  int type;

 private:
  void OnMonitorChange(T value) {
    listener(value, int{type});
    listener2(value);
  }
  void OnMonitorEvolution(T value, T previous) { evolutionListener(value, previous, int{type}); }

  MonitorData<T> monitor;
  Event<void(T, T, int)> evolutionListener;
  Event<void(T, int)> listener;
  Event<void(T)> listener2;
};

}  // namespace fern
