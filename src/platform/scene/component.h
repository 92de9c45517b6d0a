#pragma once

#include <string>

#include "base/object.h"

namespace fern::platform {

class Fields;
class Node;

// Something that a node does or shows. Made by Node::AddComponent or by a template, owned by its node and held by
// everyone else as a Ref. An exception in a life-cycle call is logged and ends that call only.
class Component : public Object {
 public:
  // Not yet known inside the constructor.
  Node& GetNode() const;

  bool Enabled() const { return enabled; }
  void SetEnabled(bool value);
  // True between OnEnable and OnDisable.
  bool IsActiveAndEnabled() const { return running; }

  // Takes this component off its node, at the end of the frame or now. Both may be called twice.
  void Destroy();
  void DestroyImmediate();

  // Lists what a template can set and a clone copies, one line a field. A subclass calls its base first.
  virtual void Describe(Fields&) {}
  // Run by the packer on every template: throws when the authored values cannot work.
  virtual void Validate() const {}

 protected:
  // Adds the components that this one cannot do without. It runs just before this one joins the node.
  virtual void AddRequired(Node&) {}
  // On joining a node, active or not, before any field is set.
  virtual void OnAttached() {}
  // After a template or a clone has set the fields of the whole tree, active or not, and before Awake.
  virtual void OnFieldsSet() {}

  // Once, when the node is first active in the scene, even if this component is disabled.
  virtual void Awake() {}
  virtual void OnEnable() {}
  // Once, before the first Update; never inside the call that enabled the component.
  virtual void Start() {}
  virtual void OnDisable() {}
  // Only if Awake has run. Refs to the node and its components still work here.
  virtual void OnDestroy() {}

  // The world transform has gone stale; called again only after it has been read. Note it and do the work later.
  virtual void OnMoved() {}
  // The node or one of its ancestors has a new parent.
  virtual void OnParentChanged() {}
  // A child was added, removed, reordered, shown or hidden.
  virtual void OnChildrenChanged() {}

  // These reach enabled components, in the order in which they were enabled.
  virtual void OnApplicationFocus(bool /*focused*/) {}
  virtual void OnApplicationPause(bool /*paused*/) {}
  virtual void OnApplicationQuit() {}

  // Lets a component with a frame step sleep while it has nothing to do. It starts awake.
  void SetTicking(bool value);

 private:
  friend class Node;
  friend class Scene;
  friend class TemplateBuilder;

  // Override these to be called each frame. The bodies here take the component off the list, so that one without the
  // step costs nothing; that is why a subclass cannot call them.
  virtual void FixedUpdate();
  virtual void Update();
  virtual void LateUpdate();

  // Brings Awake, OnEnable and OnDisable in line with the flags.
  void Refresh();
  void Finish();
  void Call(void (Component::*step)());

  Ref<Node> ownerNode;
  Ptr<Component> (*makeAnother)() = nullptr;
  unsigned enableSerial = 0;
  unsigned char idleSteps = 0;    // a bit for each frame step that is not overridden
  unsigned char listedSteps = 0;  // a bit for each of the scene's lists that holds this component
  bool enabled = true;
  bool running = false;
  bool ticking = true;
  bool awoken = false;
  bool started = false;
  bool finished = false;
};

using ComponentFactory = Ptr<Component> (*)();

template <class T>
Ptr<Component> MakeComponent() {
  return Make<T>();
}

}  // namespace fern::platform
