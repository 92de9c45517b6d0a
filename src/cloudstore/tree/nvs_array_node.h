#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "cloudstore/tree/nvs_basic_node.h"
#include "cloudstore/tree/nvs_collection_node.h"

namespace fern {

class NVSObjectNode;

// Children in order. The array names them itself, so that each has a path of its own and the order survives saving.
class NVSArrayNode final : public NVSCollectionNode {
 public:
  explicit NVSArrayNode(std::string_view name) : NVSCollectionNode(name) {}
  static Ptr<NVSArrayNode> Create(std::string_view name);

  // A fresh item name: the time in milliseconds, then a counter shared by all arrays.
  static std::string ItemName();
  // The same, written into the buffer, which is large enough for any: a view of it.
  using ItemNameBuffer = std::array<char, 48>;
  static std::string_view ItemName(ItemNameBuffer& buffer);
  // Orders item names by their time, then by their counter as a number.
  static bool IsItemNameBefore(std::string_view a, std::string_view b);

  int Count() const { return static_cast<int>(_nodeList.size()); }
  // The live list; AllNodes and Items are copies.
  const std::vector<Ptr<NVSNode>>& InternalItems() const { return _nodeList; }
  std::vector<Ptr<NVSNode>> AllNodes() const { return _nodeList; }
  std::vector<Ptr<NVSNode>> Items() const override { return _nodeList; }
  // Both throw KeyError when the array is empty.
  Ptr<NVSNode> FirstNode() const;
  Ptr<NVSNode> LastNode() const;
  // Both are empty when there is no such node.
  Ptr<NVSNode> Item(int index) const;
  Ptr<NVSNode> Item(std::string_view path) const override;
  bool ContainsNode(const Ptr<NVSNode>& node) const;

  // Each gives the child a fresh name, puts it last and reports it.
  void AppendNode(const Ptr<NVSNode>& node);
  Ptr<NVSBasicNode> AddBasicNode(NVSValue value);
  Ptr<NVSArrayNode> AddArrayNode();
  Ptr<NVSObjectNode> AddObjectNode();

  // Detaches every child and reports the array.
  void Clear();
  void Sort();

  // For arrays of values: these throw CastError on meeting a collection.
  Ptr<NVSBasicNode> FindBasicNode(const NVSValue& value) const;
  bool ContainsBasic(const NVSValue& value) const;
  bool ContainsBasicNull() const;
  void RemoveBasic(const NVSValue& value);

  void InternalAppendNode(const Ptr<NVSNode>& node) override;
  void InternalRemoveNode(NVSNode& node) override;

 private:
  std::vector<Ptr<NVSNode>> _nodeList;
};

}  // namespace fern
