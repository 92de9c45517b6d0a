/*
 * Builds, clones, searches and tears down the node tree, and tells components about changes to it.
 * A parent owns its children by Ptr and a child points back by Ref, with a hidden top node above
 * the scene's roots. A node's activeInHierarchy follows from its own flag and its parent, so
 * SetActive and SetParent end in RefreshActive, which updates the flags before components wake or
 * sleep. Hooks can change the tree in the middle of such work, so the order of steps matters.
 */
#include "platform/scene/node.h"

#include <algorithm>

#include "base/errors.h"
#include "base/format.h"
#include "base/lists.h"
#include "base/numbers.h"
#include "base/routine.h"
#include "base/text.h"
#include "platform/scene/fields.h"
#include "platform/scene/scene.h"
#include "platform/scene/tree_watch.h"

namespace fern::platform {
namespace {

Routine DestroyLater(Ref<Node> node, float seconds) {
  co_await Seconds(seconds);
  node->Destroy();
}

}  // namespace

Ptr<Node> Node::CreateDetached(std::string_view name) {
  static int lastId = 0;
  Ptr<Node> node = Make<Node>();
  node->name = name;
  node->instanceId = ++lastId;
  return node;
}

Ref<Node> Node::Create(std::string_view name, const Ref<Node>& parent) {
  const Ptr<Node> node = CreateDetached(name);
  // From here the parent's child list owns the node, and the local Ptr can go.
  node->SetParent(parent, false);
  return node;
}

Ref<Node> Node::Clone(const Ref<Node>& newParent) const {
  CloneMap map;
  // The whole tree is copied before any field is, because a field may refer to a node that comes
  // later. The copy has no parent until the last step, so it stays inactive and nothing wakes
  // before OnFieldsSet has run.
  const Ptr<Node> copy = CopyTree(map);
  copy->CopyFields(*this, map);
  copy->Notify(&Component::OnFieldsSet, Reach::Children);
  copy->SetParent(newParent, false);
  return copy;
}

Ptr<Node> Node::CopyTree(CloneMap& map) const {
  Ptr<Node> copy = CreateDetached(name);
  map.Add(*this, *copy);
  copy->tag = tag;
  copy->layer = layer;
  copy->activeSelf = activeSelf;
  copy->localPosition = localPosition;
  copy->localRotation = localRotation;
  copy->localScale = localScale;
  for (const Ptr<Component>& component : components) {
    // Attach is used instead of AddComponent: required components are copied from the original's
    // list like the others, and Refresh would come before the fields are set.
    Component& twin = copy->Attach(component->makeAnother(), component->makeAnother);
    twin.enabled = component->enabled;
    map.Add(*component, twin);
  }
  for (const Ptr<Node>& child : children) child->CopyTree(map)->Link(*copy);
  return copy;
}

void Node::CopyFields(const Node& original, const CloneMap& map) {
  for (const Ptr<Component>& component : original.components) {
    Fields from;
    Fields to;
    component->Describe(from);
    static_cast<Component*>(map.Map(component.Get()))->Describe(to);
    to.CopyFrom(from, map);
  }
  moved = true;
  for (const Ptr<Node>& child : original.children) static_cast<Node*>(map.Map(child.Get()))->CopyFields(*child, map);
}

void Node::Destroy() { Scene::Doom(*this); }

void Node::DestroyAfter(float seconds) { StartRoutine(this, DestroyLater(this, seconds)); }

void Node::DestroyImmediate() {
  if (destroyed) return;
  const Ptr<Node> keep(this);
  destroyed = true;
  // With destroyed set, the tree turns inactive and running components get OnDisable. Notify then
  // finishes the components while the tree is still whole, so that an OnDestroy can reach its
  // neighbours, and only afterwards are the links cut.
  RefreshActive();
  Notify(&Component::Finish, Reach::Children);
  Unlink();
  Dismantle();
}

void Node::Dismantle() {
  destroyed = true;
  placement = nullptr;
  // The list is emptied before the walk, so a hook that changes the children cannot disturb the
  // loop.
  for (const Ptr<Node>& child : std::exchange(children, {})) child->Dismantle();
  for (const Ptr<Component>& component : std::exchange(components, {})) {
    // Returns at once for a component that is already finished; it matters for one that a hook
    // added during the teardown.
    component->Finish();
    component->Expire();
  }
  Expire();
}

std::string Node::Path() const {
  const Ref<Node> above = Parent();
  return above ? above->Path() + "/" + name : name;
}

void Node::SetActive(bool value) {
  if (activeSelf == value) return;
  activeSelf = value;
  TreeWatch::NoteShape(*this);
  if (Node* above = parent.Get()) above->Notify(&Component::OnChildrenChanged, Reach::Self);
  RefreshActive();
}

// The whole tree's flags change before any component hears of it.
void Node::RefreshActive() {
  std::vector<Ptr<Component>> affected;
  SpreadActive(affected);
  for (const Ptr<Component>& component : affected) {
    component->Refresh();
    // Read after Refresh, since a hook may have shown the node again or taken the component off
    // it.
    const Node* node = component->ownerNode.Get();
    if (node && !node->activeInHierarchy) StopRoutines(component.Get());
  }
}

void Node::SpreadActive(std::vector<Ptr<Component>>& affected) {
  const Node* above = parent.Get();
  // Without a parent a node is inactive whatever its own flag says, which is how a detached
  // template stays asleep.
  const bool active = activeSelf && !destroyed && above && above->activeInHierarchy;
  // An unchanged flag means that nothing below changes either. When A is hidden and its child B
  // was already switched off, A's components are collected and the walk stops at B.
  if (active == activeInHierarchy) return;
  activeInHierarchy = active;
  affected.insert(affected.end(), components.begin(), components.end());
  for (const Ptr<Node>& child : children) child->SpreadActive(affected);
}

Ref<Node> Node::Parent() const { return parent && !parent->isTop ? parent : nullptr; }

void Node::SetParent(const Ref<Node>& newParent, bool keepWorld) {
  Node& target = newParent ? *newParent : Scene::Top();
  if (destroyed || parent == &target) return;
  if (target.IsChildOf(*this)) throw ArgumentError(Format("{0} cannot become a child of {1}", Path(), target.Path()));

  // Unlink erases the old parent's Ptr, which may be the last one.
  const Ptr<Node> keep(this);
  // World values are read before Unlink, as they depend on the old parent.
  const Vec3 position = keepWorld ? Position() : Vec3(0);
  const Quaternion rotation = keepWorld ? Rotation() : localRotation;
  const Vec3 scale = keepWorld ? LossyScale() : localScale;
  Unlink();
  Link(target);
  TreeWatch::NoteShape(*this);
  MarkMoved();
  Notify(&Component::OnParentChanged, Reach::Children);
  if (keepWorld) {
    const Vec3 above = target.LossyScale();
    for (int axis = 0; axis < 3; ++axis) {
      // A node of world scale 6 under a parent of scale 2 gets a local scale of 3. Where the
      // parent's scale is 0 no value would do, so the local one stays.
      if (above[axis] != 0) localScale[axis] = scale[axis] / above[axis];
    }
    SetRotation(rotation);
    SetPosition(position);
    MarkMoved();
  }
  target.Notify(&Component::OnChildrenChanged, Reach::Self);
  // Comes last, so that components woken by the move find the new parent and the final transform.
  RefreshActive();
}

void Node::Link(Node& newParent) {
  parent = &newParent;
  newParent.children.emplace_back(this);
}

void Node::Unlink() {
  Node* above = parent.Get();
  if (!above) return;
  // Read before the parent is cleared, since SiblingIndex looks in the parent's list. It is
  // negative when that list no longer holds this node, as while the parent is being dismantled.
  const int index = SiblingIndex();
  TreeWatch::NoteShape(*this);
  parent = nullptr;
  if (index < 0) return;
  above->children.erase(above->children.begin() + index);
  above->Notify(&Component::OnChildrenChanged, Reach::Self);
}

bool Node::IsChildOf(const Node& ancestor) const {
  for (const Node* node = this; node; node = node->parent.Get()) {
    if (node == &ancestor) return true;
  }
  return false;
}

Ref<Node> Node::Child(int index) const {
  if (index < 0 || index >= ChildCount()) throw KeyError(Format("{0} has no child {1}", Path(), index));
  return children[index];
}

std::vector<Ref<Node>> Node::ChildList() const { return {children.begin(), children.end()}; }

int Node::SiblingIndex() const { return parent ? IndexOf(parent->children, this) : 0; }

void Node::SetSiblingIndex(int index) {
  Node* above = parent.Get();
  if (!above) return;
  const auto from = above->children.begin() + SiblingIndex();
  const auto to = above->children.begin() + Clamp(index, 0, above->ChildCount() - 1);
  if (from == to) return;
  // With children A B C D, moving A to 2 rotates the first three into B C A D, and moving D to 1
  // rotates the last three into A D B C. The others keep their order.
  if (from < to) {
    std::rotate(from, from + 1, to + 1);
  } else {
    std::rotate(to, from, from + 1);
  }
  TreeWatch::NoteShape(*this);
  above->Notify(&Component::OnChildrenChanged, Reach::Self);
}

void Node::SetAsLastSibling() {
  if (parent) SetSiblingIndex(parent->ChildCount() - 1);
}

Ref<Node> Node::Find(std::string_view path) const {
  if (path.empty()) return const_cast<Node*>(this);
  const size_t slash = path.find('/');
  const std::string_view first = path.substr(0, slash);
  const std::string_view rest = slash == path.npos ? std::string_view() : path.substr(slash + 1);
  if (first == ".") return Find(rest);
  if (first == "..") return Parent() ? parent->Find(rest) : nullptr;
  // Names may repeat: with two children named A, "A/B" tries the second when the first has no B.
  for (const Ptr<Node>& child : children) {
    if (child->name != first) continue;
    if (Ref<Node> found = child->Find(rest)) return found;
  }
  return nullptr;
}

Ref<Node> Node::FindDescendant(std::string_view wanted) const {
  // Searched breadth first, so the shallowest match wins. The queue grows while it is walked,
  // which is why an index is used and not an iterator.
  std::vector<const Node*> queue = {this};
  for (size_t next = 0; next < queue.size(); ++next) {
    for (const Ptr<Node>& child : queue[next]->children) {
      if (child->name == wanted) return child;
      queue.push_back(child.Get());
    }
  }
  return nullptr;
}

Component& Node::AddComponent(ComponentFactory factory) {
  const Ptr<Component> component = factory();
  // Required components join first and, on an active node, have had their Awake before this one is
  // attached.
  component->AddRequired(*this);
  Attach(component, factory);
  component->Refresh();
  return *component;
}

Component& Node::Attach(const Ptr<Component>& component, ComponentFactory factory) {
  // The owner is set before OnAttached, which may call GetNode. Waking is left to the caller,
  // because CopyTree still has fields to fill.
  component->ownerNode = this;
  component->makeAnother = factory;
  components.push_back(component);
  TreeWatch::NoteShape(*this);
  component->OnAttached();
  return *component;
}

void Node::Notify(void (Component::*hook)(), Reach reach) {
  if (reach == Reach::Self && components.empty()) return;
  // The components are gathered before the first hook runs, so one that a hook adds is not told
  // this time.
  for (Component* component : Search(&Is<Component>, reach, true)) {
    if (!component->finished) (component->*hook)();
  }
}

std::vector<Component*> Node::Search(Test test, Reach reach, bool includeInactive) const {
  std::vector<Component*> found;
  Collect(test, reach, includeInactive, false, found);
  return found;
}

Component* Node::SearchFirst(Test test, Reach reach, bool includeInactive) const {
  std::vector<Component*> found;
  // Collect returns true only when firstOnly has stopped it at a match, so front exists.
  return Collect(test, reach, includeInactive, true, found) ? found.front() : nullptr;
}

// Downwards the starting node always counts, so that a tree can be searched while it is hidden or outside the scene.
bool Node::Collect(Test test, Reach reach, bool includeInactive, bool firstOnly, std::vector<Component*>& found) const {
  if (reach != Reach::Parents || includeInactive || activeInHierarchy) {
    for (const Ptr<Component>& component : components) {
      if (!test(*component)) continue;
      found.push_back(component.Get());
      if (firstOnly) return true;
    }
  }
  // Upwards, an inactive node's components are passed over but the climb goes on.
  if (reach == Reach::Parents) return parent && parent->Collect(test, reach, includeInactive, firstOnly, found);
  if (reach == Reach::Self) return false;
  for (const Ptr<Node>& child : children) {
    // Tests activeSelf because activeInHierarchy is false throughout a detached tree.
    if (!includeInactive && !child->activeSelf) continue;
    if (child->Collect(test, reach, includeInactive, firstOnly, found)) return true;
  }
  return false;
}

}  // namespace fern::platform
