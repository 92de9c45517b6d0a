/*
 * Lets code place, order and search a scene object before it has loaded. Work on the node goes
 * through innerTrans, which picks the real node once the object is done and the dummy until then,
 * so the proxy tree stays the same across the change. Attach must come before OnSetup, which
 * copies from the dummy and then destroys it.
 */
#include "assets/proxies/async_transform.h"

#include <utility>

#include "assets/proxies/async_scene_object.h"
#include "base/format.h"
#include "base/lists.h"
#include "platform/app/log.h"

namespace fern {

using platform::Node;

Node& AsyncTransform::innerTrans() const { return isDone() ? *Owner()->sceneObject() : *dummy; }

Ref<Node> AsyncTransform::ParentNode() const { return parentProxy ? &parentProxy->innerTrans() : nullptr; }

void AsyncTransform::Attach(const Ref<AsyncTransform>& firstParent) {
  Join(firstParent);
  if (!isDone()) dummy = Node::Create("dummy_" + Owner()->name(), ParentNode());
}

void AsyncTransform::Join(const Ref<AsyncTransform>& newParent) {
  if (parentProxy) RemoveFirst(parentProxy->children, this);
  parentProxy = newParent;
  if (parentProxy) parentProxy->children.emplace_back(this);
}

void AsyncTransform::SetParent(const Ref<AsyncTransform>& newParent) {
  if (newParent == parentProxy) return;
  // While the object loads, its template decides where this child hangs, so the request is logged
  // and both trees stay as they were.
  if (Owner()->createType == AgoCreateType::AssetChild && !isDone()) {
    platform::Log::Error(Format("Can not change the parent of {0}, refer to comments above", Owner()->name()));
    return;
  }
  Join(newParent);
  innerTrans().SetParent(ParentNode());
}

Ptr<AsyncTransform> AsyncTransform::GetChild(std::string_view name) const {
  for (const Ptr<AsyncTransform>& child : children) {
    if (child->Owner()->name() == name) return child;
  }
  return nullptr;
}

Ptr<AsyncTransform> AsyncTransform::FindDescendent(std::string_view name) {
  // The list grows while it is walked, level by level, so a match nearer to this proxy wins over a
  // deeper one.
  std::vector<AsyncTransform*> queue = {this};
  for (size_t next = 0; next < queue.size(); ++next) {
    if (queue[next]->Owner()->name() == name) return queue[next];
    for (const Ptr<AsyncTransform>& child : queue[next]->children) queue.push_back(child.Get());
  }
  return nullptr;
}

void AsyncTransform::PlaceUnderParent() {
  Node& node = innerTrans();
  if (node.Parent() != ParentNode()) node.SetParent(ParentNode(), false);
  if (prsMode != AsyncPrsMode::Standard) return;
  node.SetLocalPosition(Vec3(0));
  node.SetLocalEulerAngles(Vec3(0));
  node.SetLocalScale(Vec3(1));
}

void AsyncTransform::OnSetup() {
  PlaceUnderParent();
  if (prsMode == AsyncPrsMode::Setting) {
    Node& node = innerTrans();
    node.SetLocalPosition(dummy->LocalPosition());
    node.SetLocalRotation(dummy->LocalRotation());
    node.SetLocalScale(dummy->LocalScale());
    // The index counts among the parent's children, so it is set after PlaceUnderParent has hung
    // the node there.
    node.SetSiblingIndex(dummy->SiblingIndex());
  }
  // Nodes of the children may still hang under the dummy and would be destroyed with it, so they
  // move to the real node first.
  for (const Ptr<AsyncTransform>& child : children) child->PlaceUnderParent();
  std::exchange(dummy, nullptr)->DestroyImmediate();
}

// The loop ends only if each OnParentDispose takes its child out of the list, as Join(nullptr)
// does in the child's own OnDispose.
void AsyncTransform::OnDispose() {
  while (!children.empty()) children.back()->Owner()->OnParentDispose();
  Join(nullptr);
  if (dummy) dummy->Destroy();
}

}  // namespace fern
