#pragma once

#include <vector>

#include "assets/proxies/async_component.h"

namespace fern {

// The component proxies of one object, one of each class, in the order in which they were first asked for.
class AsyncComponetManager {
 public:
  explicit AsyncComponetManager(AsyncSceneObject& owner) : ago(owner) {}

  template <class Proxy>
  Ptr<Proxy> GetComponent() {
    for (const Ptr<AsyncComponent>& component : components) {
      if (const Ptr<Proxy> found = component.As<Proxy>()) return found;
    }
    const Ptr<Proxy> made = Make<Proxy>(ago);
    Adopt(made);
    return made;
  }
  // Sees to it that the real object has the proxy's component, now or when it arrives.
  void AddComponent(const Ptr<AsyncComponent>& proxy);

  // The real object has arrived: adds what it lacks, finds the components, and replays their calls.
  void ProcessComponent();
  void DisposeComponent();

 private:
  void Adopt(const Ptr<AsyncComponent>& proxy);

  AsyncSceneObject& ago;
  std::vector<Ptr<AsyncComponent>> components;
  std::vector<Ptr<AsyncComponent>> willAdd;
};

}  // namespace fern
