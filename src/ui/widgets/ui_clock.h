#pragma once

#include "platform/scene/component.h"

namespace fern {

namespace platform {
class ClipPlayer;
}

// The turning clock beside a count-down: its node's clip, started and stopped by the screen that shows it.
class UIClock : public platform::Component {
 public:
  void Describe(platform::Fields& fields) override;

  // Unless it turns already.
  void StartTurn();
  // From the start.
  void ReStartTurn();
  void StopTurn();
  void AdjustSpeed(float speed);
  void ResetSpeed() { AdjustSpeed(1); }

  Ref<platform::ClipPlayer> animation;  // this node's, unless the template names another
  bool IsAwakeStart = false;            // turns whenever it is shown

 private:
  void Awake() override;
  void OnEnable() override;
};

}  // namespace fern
