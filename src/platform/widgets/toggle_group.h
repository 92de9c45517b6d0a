#pragma once

#include <vector>

#include "platform/scene/component.h"

namespace fern::platform {

class Toggle;

// Keeps at most one of its enabled toggles on.
class ToggleGroup : public Component {
 public:
  void Describe(Fields& fields) override;

  // Whether a click may turn off the toggle that is on. Code always may.
  bool allowSwitchOff = false;

 private:
  friend class Toggle;

  void TurnOffAllBut(const Toggle* kept, bool notify);

  std::vector<Ref<Toggle>> toggles;
};

}  // namespace fern::platform
