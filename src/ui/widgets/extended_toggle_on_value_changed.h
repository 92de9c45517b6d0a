#pragma once

#include <vector>

#include "platform/scene/component.h"

namespace fern {

namespace platform {
class Toggle;
}

// Shows a set of nodes while its toggle is off, and hides them while it is on.
class ExtendedToggleOnValueChanged : public platform::Component {
 public:
  void Describe(platform::Fields& fields) override;
  void OnValueChangedFunc(bool active);

  Ref<platform::Toggle> toggle;  // its own node's when empty
  std::vector<Ref<platform::Node>> GameobjectsOfContraryToggle;

 private:
  void Awake() override;
};

}  // namespace fern
