#include "persistence/bound_storage.h"

#include "base/errors.h"
#include "cloudstore/tree/nvs_array_node.h"
#include "cloudstore/tree/nvs_object_node.h"

namespace fern {
namespace {

// The parent's child of that name, of whatever kind. In an array the last one counts.
Ptr<NVSNode> ChildOf(const Ptr<NVSNode>& parent, std::string_view name) {
  if (const auto object = parent.As<NVSObjectNode>()) return object->GetNodeByName<NVSNode>(name);
  const auto array = parent.As<NVSArrayNode>();
  if (!array) throw CastError("The parent of \"" + std::string(name) + "\" is neither an object nor an array");

  Ptr<NVSNode> found;
  for (const Ptr<NVSNode>& item : array->InternalItems()) {
    if (item->Name() == name) found = item;
  }
  return found;
}

}  // namespace

// Under an array, the last child of that name that is of the storage's own kind; with none, the storage keeps the node
// that it had.
void BoundStorage::Init(const Ptr<NVSNode>& parent, std::string_view key, bool) {
  if (const auto array = parent.As<NVSArrayNode>()) {
    Ptr<NVSNode> found;
    for (const Ptr<NVSNode>& item : array->InternalItems()) {
      if (item->Name() == key && Fits(item)) found = item;
    }
    return BindTo(parent, key, found ? found : rootNode);
  }
  const Ptr<NVSNode> child = ChildOf(parent, key);
  BindTo(parent, key, Fits(child) ? child : nullptr);
}

bool BoundStorage::HasArchive() const {
  const Ptr<NVSNode> child = ChildOf(parentNode, fullName);
  return parentNode.As<NVSArrayNode>() ? static_cast<bool>(child) : Fits(child);
}

void BoundStorage::Destory() {
  if (rootNode) rootNode->RemoveSelf();
}

void BoundStorage::BindTo(const Ptr<NVSNode>& parent, std::string_view key, const Ptr<NVSNode>& node) {
  fullName = key;
  rootNode = node;
  parentNode = parent;
  written = {};
  ahead = Ahead::No;
}

void BoundStorage::StartAhead(const Ptr<NVSNode>& parent, std::string_view key) {
  BindTo(parent, key, nullptr);
  CreateNVSNode();
  ahead = Ahead::Building;
}

bool BoundStorage::Fits(const Ptr<NVSNode>& node) const {
  if (StoredAsArray()) return static_cast<bool>(node.As<NVSArrayNode>());
  return static_cast<bool>(node.As<NVSObjectNode>());
}

void BoundStorage::CreateNVSNode() {
  if (StoredAsArray()) {
    rootNode = NVSArrayNode::Create(fullName);
  } else {
    rootNode = NVSObjectNode::Create(fullName);
  }
}

void BoundStorage::AttachToParent() {
  ahead = Ahead::No;
  if (const auto object = parentNode.As<NVSObjectNode>()) {
    object->AppendNode(rootNode);
  } else if (const auto array = parentNode.As<NVSArrayNode>()) {
    array->AppendNode(rootNode);
    fullName = rootNode->Name();  // an array names its items itself
  }
}

}  // namespace fern
