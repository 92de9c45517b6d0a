#pragma once

#include "core/singleton.h"

namespace fern {

// Announces each finger that goes down anywhere on the screen, for whatever closes at any touch. The open map ticks it.
class FingerGestureSystem : public SingletonObject<FingerGestureSystem> {
 public:
  void Update();
  void ChangeUser() override {}
};

}  // namespace fern
