/*
 * Keeps an object's component proxies and connects them to the real node when it arrives. Adding
 * comes before finding, and all proxies are bound before any recorded call runs, since a call may
 * use another proxy.
 */
#include "assets/proxies/async_componet_manager.h"

#include <utility>

#include "assets/proxies/async_scene_object.h"

namespace fern {

void AsyncComponetManager::Adopt(const Ptr<AsyncComponent>& proxy) {
  components.push_back(proxy);
  if (ago.isDone()) proxy->OnComponentValid(*ago.sceneObject());
}

void AsyncComponetManager::AddComponent(const Ptr<AsyncComponent>& proxy) {
  if (!ago.isDone()) return willAdd.push_back(proxy);
  proxy->AddTo(*ago.sceneObject());
  proxy->OnComponentValid(*ago.sceneObject());
}

void AsyncComponetManager::ProcessComponent() {
  platform::Node& node = *ago.sceneObject();
  for (const Ptr<AsyncComponent>& proxy : std::exchange(willAdd, {})) proxy->AddTo(node);
  // Iterates over a copy because replayed calls may ask for new proxies and grow the list; those
  // are bound in Adopt.
  const std::vector<Ptr<AsyncComponent>> proxies = components;
  for (const Ptr<AsyncComponent>& proxy : proxies) proxy->OnComponentValid(node);
  for (const Ptr<AsyncComponent>& proxy : proxies) proxy->Setup();
}

void AsyncComponetManager::DisposeComponent() {
  for (const Ptr<AsyncComponent>& proxy : components) proxy->Dispose();
  willAdd.clear();
}

}  // namespace fern
