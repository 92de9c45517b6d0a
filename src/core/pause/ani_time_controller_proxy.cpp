/*
 * Forwards each call to the wrapped timers and does nothing when there are none, so a timer added
 * then never calls back.
 */
#include "core/pause/ani_time_controller_proxy.h"

namespace fern {

AniTimeControllerProxy::AniTimeControllerProxy(const Ptr<IAniTimeController>& timers) : feature(timers) {}

void AniTimeControllerProxy::AddTimer(float seconds, const Action<>& callback) {
  if (feature) feature->AddTimer(seconds, callback);
}

void AniTimeControllerProxy::Update(float deltaTime) {
  if (feature) feature->Update(deltaTime);
}

void AniTimeControllerProxy::Clear() {
  if (feature) feature->Clear();
}

}  // namespace fern
