#pragma once

#include <string>
#include <string_view>

#include "base/ordered_map.h"
#include "base/ordered_set.h"
#include "platform/scene/component.h"

namespace fern::platform {

// Named parameters that steer a node's animation. A trigger stays set until the node's ClipPlayer has a clip of its
// name, which the next frame then plays.
class Animator : public Component {
 public:
  void SetTrigger(std::string_view name) { triggers.Add(std::string(name)); }
  void ResetTrigger(std::string_view name) { triggers.Remove(name); }
  void ResetAllTriggers() { triggers.Clear(); }
  bool IsTriggered(std::string_view name) const { return triggers.Contains(name); }

  // Integers and flags are kept as numbers too. One that was never set reads as 0.
  void SetValue(std::string_view name, double value) { values.Set(std::string(name), value); }
  double GetValue(std::string_view name) const { return values.GetOr(name); }

 private:
  void Update() override;

  OrderedSet<std::string> triggers;
  OrderedMap<std::string, double> values;
};

}  // namespace fern::platform
