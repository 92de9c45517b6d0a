/*
 * Copies touch boxes from a template onto a node and switches them on and off as one group.
 */
#include "sprites/graphics/collider_helper.h"

#include "assets/resource_manager.h"
#include "core/logger.h"
#include "platform/input/collider.h"
#include "platform/scene/node.h"

namespace fern {

// Reads the boxes from the loaded template without instantiating it. Only offset and size are
// carried over, so boxes from its child nodes all land directly on `go`. A template with no boxes
// gives an empty list, as does an empty `go`.
Colliders ColliderHelper::LoadCollider(const Ref<platform::Node>& go, std::string_view resName) {
  if (!go) return {};
  const std::string name = std::string(resName) + "_collider";
  const Ptr<platform::Node> outline = ResourceManager::GetInstance().LoadAssets<platform::Node>(name);
  if (!outline) {
    Logger::LogError("找不到资源" + name);
    return {go->AddComponent<platform::BoxCollider>()};
  }
  Colliders copies;
  for (const Ref<platform::BoxCollider>& box : outline->GetComponentsInChildren<platform::BoxCollider>(true)) {
    const Ref<platform::BoxCollider> copy = go->AddComponent<platform::BoxCollider>();
    copy->SetOffset(box->Offset());
    copy->SetSize(box->Size());
    copies.push_back(copy);
  }
  return copies;
}

void ColliderHelper::SetEnabled(const Colliders& colliders, bool enabled) {
  for (const Ref<platform::Collider>& collider : colliders) {
    if (collider) collider->SetEnabled(enabled);
  }
}

void ColliderSwitch::Enable(bool enable) {
  // The request is dropped, not kept for later: after Enable(true), HoldOff(true), Enable(false),
  // HoldOff(false) the colliders are on.
  if (heldOff) return;
  wanted = enable;
  ColliderHelper::SetEnabled(colliders, enable);
}

void ColliderSwitch::HoldOff(bool held) {
  heldOff = held;
  ColliderHelper::SetEnabled(colliders, !held && wanted);
}

}  // namespace fern
