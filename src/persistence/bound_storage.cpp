#include "persistence/bound_storage.h"

#include <algorithm>
#include <cstring>
#include <new>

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

// The children first, as they are aligned as pointers, then the bytes.
struct BoundStorage::Kept::Block {
  uint32_t valueSize = 0;
  uint32_t nodeCount = 0;

  const NVSNode** Nodes() { return reinterpret_cast<const NVSNode**>(this + 1); }
  char* Values() { return reinterpret_cast<char*>(Nodes() + nodeCount); }
};

BoundStorage::Kept::Kept(std::string_view values, size_t nodes) {
  if (values.empty() && nodes == 0) return;
  void* memory = ::operator new(sizeof(Block) + nodes * sizeof(const NVSNode*) + values.size());
  block =
      new (memory) Block{.valueSize = static_cast<uint32_t>(values.size()), .nodeCount = static_cast<uint32_t>(nodes)};
  std::fill_n(block->Nodes(), nodes, nullptr);
  if (!values.empty()) std::memcpy(block->Values(), values.data(), values.size());
}

BoundStorage::Kept::Kept(std::string_view values, std::span<const NVSNode* const> nodes) : Kept(values, nodes.size()) {
  if (!nodes.empty()) std::memcpy(block->Nodes(), nodes.data(), nodes.size_bytes());
}

BoundStorage::Kept& BoundStorage::Kept::operator=(Kept&& other) noexcept {
  if (this != &other) {
    ::operator delete(block);
    block = std::exchange(other.block, nullptr);
  }
  return *this;
}

BoundStorage::Kept::~Kept() { ::operator delete(block); }

std::string_view BoundStorage::Kept::Values() const {
  return block ? std::string_view(block->Values(), block->valueSize) : std::string_view();
}

std::span<const NVSNode*> BoundStorage::Kept::Nodes() const {
  return block ? std::span(block->Nodes(), block->nodeCount) : std::span<const NVSNode*>();
}

const std::string& BoundStorage::FullName() const {
  static const std::string none;
  if (heldKey) return *heldKey;
  return rootNode ? rootNode->Name() : none;
}

// Most storages are bound to a node of their key's name, which then holds it for them.
void BoundStorage::KeepKey(std::string_view name, const NVSNode* node) {
  if (node ? node->Name() == name : name.empty()) {
    heldKey.reset();
  } else if (heldKey) {
    heldKey->assign(name);
  } else {
    heldKey = std::make_unique<std::string>(name);
  }
}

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
  const Ptr<NVSNode> child = ChildOf(parentNode, FullName());
  return parentNode.As<NVSArrayNode>() ? static_cast<bool>(child) : Fits(child);
}

void BoundStorage::Destory() {
  if (rootNode) rootNode->RemoveSelf();
}

void BoundStorage::BindTo(const Ptr<NVSNode>& parent, std::string_view name, const Ptr<NVSNode>& node) {
  KeepKey(name, node.Get());  // first, as the name may be that of the node let go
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
    rootNode = NVSArrayNode::Create(FullName());
  } else {
    rootNode = NVSObjectNode::Create(FullName());
  }
  heldKey.reset();  // the new node bears it
}

void BoundStorage::AttachToParent() {
  ahead = Ahead::No;
  if (const auto object = parentNode.As<NVSObjectNode>()) {
    object->AppendNode(rootNode);
  } else if (const auto array = parentNode.As<NVSArrayNode>()) {
    array->AppendNode(rootNode);
    heldKey.reset();  // an array names its items itself
  }
}

}  // namespace fern
