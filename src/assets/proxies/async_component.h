#pragma once

#include <vector>

#include "base/delegate.h"

namespace fern {

class AsyncSceneObject;
namespace platform {
class Node;
}

// Calls that wait for their object.
class AsyncCallManager {
 public:
  void AddCall(const Action<>& call) { entites.push_back(call); }
  // Runs them in order, also those added meanwhile, and forgets them.
  void Setup();
  void Dispose() { entites.clear(); }

 private:
  std::vector<Action<>> entites;
};

// Stands for one component of an object that may still be loading, and records its calls until then.
class AsyncComponent : public Object {
 public:
  explicit AsyncComponent(AsyncSceneObject& object);

  // Empty once disposed.
  const Ref<AsyncSceneObject>& Owner() const { return owner; }
  bool isDone() const;

 protected:
  // Now if the object is done, and otherwise when it is.
  void WhenDone(const Action<>& call);

  // Gives the real object a component of this kind unless it has one.
  virtual void AddTo(platform::Node&) {}
  // Finds the real component.
  virtual void OnComponentValid(platform::Node&) {}
  // When a loaded object takes over, before the recorded calls run.
  virtual void OnSetup() {}
  virtual void OnDispose() {}

 private:
  friend class AsyncComponetManager;

  void Setup();
  void Dispose();

  Ref<AsyncSceneObject> owner;
  AsyncCallManager callMgr;
};

}  // namespace fern
