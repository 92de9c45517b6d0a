/*
 * Queues calls made on a component proxy while its object loads, and replays them in order once it
 * is there.
 */
#include "assets/proxies/async_component.h"

#include "assets/proxies/async_scene_object.h"

namespace fern {

void AsyncCallManager::Setup() {
  // Goes by index and copies each call, since a running call may add others and so move the
  // vector's storage.
  for (size_t i = 0; i < entites.size(); ++i) {
    const Action<> call = entites[i];
    call();
  }
  Dispose();
}

AsyncComponent::AsyncComponent(AsyncSceneObject& object) : owner(&object) {}

bool AsyncComponent::isDone() const { return owner && owner->isDone(); }

void AsyncComponent::WhenDone(const Action<>& call) {
  if (isDone()) {
    call();
  } else if (owner) {
    callMgr.AddCall(call);
  }
}

void AsyncComponent::Setup() {
  OnSetup();
  callMgr.Setup();
}

void AsyncComponent::Dispose() {
  if (!owner) return;
  callMgr.Dispose();
  OnDispose();
  owner = nullptr;
}

}  // namespace fern
