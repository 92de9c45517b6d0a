/*
 * Finds nodes in a scene tree by name or tag, and changes layers or destroys nodes below a given
 * one. The name searches build on GetChild, which recurses depth first and returns null when
 * nothing matches.
 */
#include "core/util/transform_helper.h"

namespace fern::TransformHelper {

using platform::Node;

Ref<Node> GetChild(const Ref<Node>& node, std::string_view name) {
  if (name.empty()) return node;
  if (const Ref<Node> direct = node->Find(name)) return direct;
  for (const Ptr<Node>& child : node->Children()) {
    if (const Ref<Node> deeper = GetChild(child, name)) return deeper;
  }
  return nullptr;
}

Ref<Node> GetChildByTag(const Ref<Node>& node, std::string_view tag) {
  for (const Ptr<Node>& child : node->Children()) {
    if (child->Tag() == tag) return child;
  }
  return nullptr;
}

Ref<Node> GetBodyParts(const Ref<Node>& node, std::string_view partName, std::string_view childName) {
  const Ref<Node> part = GetChild(node, partName);
  // An empty childName gives the part itself.
  return part ? GetChild(part, childName) : nullptr;
}

void ChangeLayer(const Ref<Node>& node, int layer, bool changeChildren) {
  if (!node) return;
  if (changeChildren) {
    for (const Ptr<Node>& child : node->Children()) ChangeLayer(child, layer, true);
  }
  node->SetLayer(layer);
}

void DestroyChild(const Ref<Node>& node, std::string_view name) {
  if (const Ref<Node> child = GetChild(node, name)) child->Destroy();
}

void DestroyAllChild(const Ref<Node>& node) {
  while (node->ChildCount() > 0) {
    const Ref<Node> child = node->Child(node->ChildCount() - 1);
    // Destroy takes effect only at the end of the frame, so without detaching first the count
    // would not fall and the loop would not end.
    child->SetParent(nullptr);
    child->Destroy();
  }
}

void DestroyAllChildImmediate(const Ref<Node>& node) {
  while (node->ChildCount() > 0) node->Child(node->ChildCount() - 1)->DestroyImmediate();
}

}  // namespace fern::TransformHelper
