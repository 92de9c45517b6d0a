#pragma once

#include <cstdint>
#include <vector>

#include "ai/tree/tree_parameter.h"

namespace fern {

namespace ParameterCompareTool {
// The relations of a stored value to a configured one. Floats are only ever greater or less, and values of two types
// are never equal.
int Compare(const ParameterValue& stored, const NodeParameter& configured);
}  // namespace ParameterCompareTool

// Hears that a tree's parameters have changed.
class ParameterWatcher {
 public:
  virtual void OnParametersChanged() = 0;

 protected:
  ~ParameterWatcher() = default;
};

// The parameters of one tree. Nothing is ever taken out, so a slot can be remembered.
class ConditionCheck {
 public:
  static constexpr int kNoSlot = -1;

  // Declares a parameter, unless it is there already.
  void AddParameter(const NodeParameter& parameter);
  // The value to write to; a new one takes the name's type.
  ParameterValue& Demand(const ParameterName& name);
  // Writes a value, which counts as a change only where it differs from the one stored.
  template <class T>
  void Write(const ParameterName& name, const T& value) {
    const size_t before = keys.size();
    T& field = Demand(name).template Field<T>();
    if (keys.size() == before && field == value) return;
    field = value;
    Changed();
  }
  const ParameterValue* Find(uint64_t key) const;
  // Counts as a change, for what a tree reads besides its parameters.
  void Touch() { Changed(); }
  // Goes up with every change to the names or their values, so that a tree can tell that it reads what it read before.
  // No two changes of any two trees have the same number, so a reader that remembers a tree's number needs no hold on
  // the tree: another tree at the same address has another number.
  uint64_t Changes() const { return changes; }

  // Whether the comparison passes; never for a missing name or another type. `slot` starts as kNoSlot and remembers
  // where the name was found.
  bool Condition(const NodeParameter& comparison, int& slot) const;

  // The one that hears of every change from now on, or nobody.
  void Watch(ParameterWatcher* watcher) { this->watcher = watcher; }

 private:
  int SlotOf(uint64_t key) const;
  void Changed() {
    changes = ++lastChange;
    if (watcher) watcher->OnParametersChanged();
  }

  std::vector<uint64_t> keys;
  std::vector<ParameterValue> values;
  uint64_t changes = 0;
  ParameterWatcher* watcher = nullptr;
  static inline uint64_t lastChange = 0;  // trees live on the main thread only
};

}  // namespace fern
