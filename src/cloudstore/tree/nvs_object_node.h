#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "cloudstore/tree/nvs_basic_node.h"
#include "cloudstore/tree/nvs_collection_node.h"

namespace fern {

class NVSArrayNode;

// Children by unique name, in the order in which they were added.
class NVSObjectNode final : public NVSCollectionNode {
 public:
  explicit NVSObjectNode(std::string_view name) : NVSCollectionNode(name) {}
  static Ptr<NVSObjectNode> Create(std::string_view name);

  int Count() const { return static_cast<int>(_nodeDictionary.size()); }
  std::vector<std::string> Keys() const;
  std::vector<Ptr<NVSNode>> Items() const override { return _nodeDictionary; }
  // The live children in order; Items is a copy.
  const std::vector<Ptr<NVSNode>>& InternalItems() const { return _nodeDictionary; }
  // Room for this many children, for a node about to be filled.
  void Reserve(int count) { _nodeDictionary.reserve(count); }
  bool ContainsKey(std::string_view name) const;
  Ptr<NVSNode> Item(std::string_view path) const override;

  // The child of exactly that name, when it is a Node.
  template <class Node>
  Ptr<Node> GetNodeByName(std::string_view name) const {
    return Child(name).template As<Node>();
  }
  template <class T>
  std::optional<T> GetBasicByName(std::string_view name) const {
    const Ptr<NVSBasicNode> child = GetNodeByName<NVSBasicNode>(name);
    return child ? std::optional<T>(child->GetValue<T>()) : std::nullopt;
  }

  // Each reports the new child, which takes the place of one with the same name.
  void AppendNode(const Ptr<NVSNode>& node);
  Ptr<NVSBasicNode> AddBasicNode(std::string_view name, NVSValue value);
  Ptr<NVSArrayNode> AddArrayNode(std::string_view name);
  Ptr<NVSObjectNode> AddObjectNode(std::string_view name);

  void InternalAppendNode(const Ptr<NVSNode>& node) override;
  void InternalRemoveNode(NVSNode& node) override;

 private:
  Ptr<NVSNode> Child(std::string_view name) const;
  // The place in the list of the child held under that name, or -1.
  int Find(std::string_view name) const;
  void Index(int place);
  void IndexAll();

  // The children in the order in which they came, each under its key. A tree holds a great many small objects (the
  // records), so the names are not kept a second time: a small object is searched through, and one with many children
  // also keeps a table of places by the hash of their keys.
  std::vector<Ptr<NVSNode>> _nodeDictionary;
  std::unique_ptr<uint32_t[]> places;  // each a place + 1, or 0 for none
  uint32_t placesMask = 0;
};

}  // namespace fern
