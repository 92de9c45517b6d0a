#pragma once

#include <glm/gtc/quaternion.hpp>
#include <glm/mat4x4.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "base/geometry.h"
#include "base/object.h"
#include "platform/scene/component.h"

namespace fern::platform {

class CloneMap;

using Quaternion = glm::quat;
using Matrix = glm::mat4;

// Degrees about z, then x, then y; a positive z angle turns anticlockwise. Angles come back in [0, 360).
Quaternion FromEuler(Vec3 degrees);
Vec3 ToEuler(Quaternion rotation);

// Takes over the x and y of a node's local position, as a rect layout does. It calls Node::MarkMoved whenever its
// answer changes for a reason of its own.
class IPlacement {
 public:
  virtual ~IPlacement() = default;
  virtual Vec2 PlacedPosition() const = 0;
  virtual void Place(Vec2 localPosition) = 0;
};

// A named place in the scene, with a transform, components and ordered children. Its parent owns it; hold it as a
// Ref<Node>, which reads as gone once the node is destroyed. A loaded template is a tree outside the scene: nothing in
// it wakes, and Clone brings a copy to life.
class Node final : public Object {
 public:
  // An active node at its parent's origin; with no parent, at the top of the scene.
  static Ref<Node> Create(std::string_view name, const Ref<Node>& parent = nullptr);
  // A node outside the scene, which lives for as long as the handle.
  static Ptr<Node> CreateDetached(std::string_view name);
  // A deep copy with the same name and local values. References into the copied tree point into the copy. Its
  // components have woken by the time this returns, if it is active.
  Ref<Node> Clone(const Ref<Node>& newParent = nullptr) const;
  // Destroys the node with whatever children it has by then, at the end of the frame or now. Both may be called twice.
  void Destroy();
  void DestroyAfter(float seconds);
  void DestroyImmediate();

  // Identity.
  const std::string& Name() const { return name; }
  void SetName(std::string_view value) { name = value; }
  const std::string& Tag() const { return tag; }
  void SetTag(std::string_view value) { tag = value; }
  int Layer() const { return layer; }
  void SetLayer(int value) { layer = value; }
  // Unique, and rising in the order of creation.
  int InstanceId() const { return instanceId; }
  // "Root/Child/This".
  std::string Path() const;

  // Activity. Routines owned by a node's components stop when the node stops being active.
  bool ActiveSelf() const { return activeSelf; }
  bool ActiveInHierarchy() const { return activeInHierarchy; }
  void SetActive(bool value);

  // The tree. A new child goes last. Walk ChildList, a copy, when the loop's body can change the children.
  Ref<Node> Parent() const;
  void SetParent(const Ref<Node>& newParent, bool keepWorld = true);
  bool IsChildOf(const Node& ancestor) const;  // also true of the node itself
  int ChildCount() const { return static_cast<int>(children.size()); }
  Ref<Node> Child(int index) const;  // throws KeyError when out of range
  const std::vector<Ptr<Node>>& Children() const { return children; }
  std::vector<Ref<Node>> ChildList() const;
  int SiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsFirstSibling() { SetSiblingIndex(0); }
  void SetAsLastSibling();
  // By "A/B/C", inactive nodes included; ".." is the parent. Empty when there is none.
  Ref<Node> Find(std::string_view path) const;
  // The nearest descendant of that name, inactive nodes included.
  Ref<Node> FindDescendant(std::string_view wanted) const;

  // The transform, relative to the parent.
  Vec3 LocalPosition() const;
  void SetLocalPosition(Vec3 value);
  Quaternion LocalRotation() const { return localRotation; }
  void SetLocalRotation(Quaternion value);
  Vec3 LocalEulerAngles() const { return ToEuler(localRotation); }
  void SetLocalEulerAngles(Vec3 degrees) { SetLocalRotation(FromEuler(degrees)); }
  Vec3 LocalScale() const { return localScale; }
  void SetLocalScale(Vec3 value);

  // The transform in the world.
  Vec3 Position() const;
  void SetPosition(Vec3 value);
  Quaternion Rotation() const;
  void SetRotation(Quaternion value);
  Vec3 EulerAngles() const { return ToEuler(Rotation()); }
  void SetEulerAngles(Vec3 degrees) { SetRotation(FromEuler(degrees)); }
  Vec3 LossyScale() const;
  Vec3 Right() const;
  Vec3 Up() const;
  Vec3 Forward() const;
  // Turns about an axis of the node's own.
  void Rotate(Vec3 axis, float degrees);
  const Matrix& LocalToWorld() const;
  Matrix WorldToLocal() const;
  Vec3 TransformPoint(Vec3 local) const;
  Vec3 InverseTransformPoint(Vec3 world) const;

  // For rect layout: the placement is a component of this node, which sets it in OnAttached.
  IPlacement* Placement() const { return placement; }
  void SetPlacement(IPlacement* value);
  void MarkMoved();

  // Components. T may be a base class or an interface. Searches begin with this node and go depth first.
  template <class T>
  Ref<T> AddComponent() {
    return static_cast<T*>(&AddComponent(&MakeComponent<T>));
  }
  Component& AddComponent(ComponentFactory factory);
  const std::vector<Ptr<Component>>& Components() const { return components; }
  // The cheap form of GetComponent, for use on the spot; null when there is none.
  template <class T>
  T* PeekComponent() const {
    for (const Ptr<Component>& component : components) {
      if (T* match = dynamic_cast<T*>(component.Get())) return match;
    }
    return nullptr;
  }
  template <class T>
  Ref<T> GetComponent() const {
    return PeekComponent<T>();
  }
  template <class T>
  Ref<T> GetOrAddComponent() {
    T* found = PeekComponent<T>();
    return found ? Ref<T>(found) : AddComponent<T>();
  }
  template <class T>
  std::vector<Ref<T>> GetComponents() const {
    return Typed<T>(Search(&Is<T>, Reach::Self, true));
  }
  template <class T>
  Ref<T> GetComponentInChildren(bool includeInactive = false) const {
    return dynamic_cast<T*>(SearchFirst(&Is<T>, Reach::Children, includeInactive));
  }
  template <class T>
  std::vector<Ref<T>> GetComponentsInChildren(bool includeInactive = false) const {
    return Typed<T>(Search(&Is<T>, Reach::Children, includeInactive));
  }
  template <class T>
  Ref<T> GetComponentInParent(bool includeInactive = true) const {
    return dynamic_cast<T*>(SearchFirst(&Is<T>, Reach::Parents, includeInactive));
  }
  // The component of the node at a path; empty when either is missing.
  template <class T>
  Ref<T> Find(std::string_view path) const {
    const Ref<Node> found = Find(path);
    return found ? found->GetComponent<T>() : nullptr;
  }

 private:
  friend class Component;
  friend class Scene;
  friend class TemplateBuilder;

  enum class Reach { Self, Children, Parents };
  using Test = bool (*)(const Component&);

  template <class T>
  static bool Is(const Component& component) {
    return dynamic_cast<const T*>(&component) != nullptr;
  }
  template <class T>
  static std::vector<Ref<T>> Typed(const std::vector<Component*>& found) {
    std::vector<Ref<T>> typed;
    for (Component* component : found) typed.emplace_back(dynamic_cast<T*>(component));
    return typed;
  }
  std::vector<Component*> Search(Test test, Reach reach, bool includeInactive) const;
  Component* SearchFirst(Test test, Reach reach, bool includeInactive) const;
  bool Collect(Test test, Reach reach, bool includeInactive, bool firstOnly, std::vector<Component*>& found) const;

  Component& Attach(const Ptr<Component>& component, ComponentFactory factory);
  void Link(Node& newParent);
  void Unlink();
  void RefreshActive();
  void SpreadActive(std::vector<Ptr<Component>>& affected);
  void Notify(void (Component::*hook)(), Reach reach);
  void Dismantle();
  Ptr<Node> CopyTree(CloneMap& map) const;
  void CopyFields(const Node& original, const CloneMap& map);

  std::string name;
  std::string tag;
  int layer = 0;
  int instanceId = 0;
  Ref<Node> parent;  // the scene's hidden top for a node without a parent of its own
  std::vector<Ptr<Node>> children;
  std::vector<Ptr<Component>> components;
  IPlacement* placement = nullptr;
  Vec3 localPosition{0};
  Quaternion localRotation{1, 0, 0, 0};
  Vec3 localScale{1};
  mutable Matrix localToWorld{1};
  mutable bool moved = true;
  bool activeSelf = true;
  bool activeInHierarchy = false;
  bool isTop = false;
  bool destroyed = false;
};

}  // namespace fern::platform
