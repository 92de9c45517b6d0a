#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/ordered_map.h"
#include "cloudstore/tree/nvs_basic_node.h"
#include "cloudstore/tree/nvs_collection_node.h"

namespace fern {

class NVSArrayNode;

// Children by unique name, in the order in which they were added.
class NVSObjectNode final : public NVSCollectionNode {
 public:
  explicit NVSObjectNode(std::string_view name) : NVSCollectionNode(name) {}
  static Ptr<NVSObjectNode> Create(std::string_view name);

  int Count() const { return _nodeDictionary.Count(); }
  std::vector<std::string> Keys() const;
  std::vector<Ptr<NVSNode>> Items() const override;
  // The live children by name; Items is a copy.
  const OrderedMap<std::string, Ptr<NVSNode>>& InternalItems() const { return _nodeDictionary; }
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

  OrderedMap<std::string, Ptr<NVSNode>> _nodeDictionary;
};

}  // namespace fern
