/*
 * Declares the wrapper through which the locator reaches a map's timers.
 */
#pragma once

#include "core/change_user.h"
#include "core/pause/ani_timer_controller.h"

namespace fern {

// The locator's way to the map's animation timers.
class AniTimeControllerProxy : public Object, public IAniTimeController, public IServiceHandler {
 public:
  explicit AniTimeControllerProxy(const Ptr<IAniTimeController>& timers);

  void AddTimer(float seconds, const Action<>& callback) override;
  void Update(float deltaTime) override;
  void Clear() override;
  // A change of account leaves pending timers alone; dropping them takes a call to Clear.
  void ChangeUser() override {}

 private:
  Ptr<IAniTimeController> feature;
};

}  // namespace fern
