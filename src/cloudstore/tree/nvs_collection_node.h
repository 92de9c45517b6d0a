#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "cloudstore/tree/nvs_node.h"

namespace fern {

// A node that owns children and passes their reports upward.
class NVSCollectionNode : public NVSNode, public INVSNodeModify {
 public:
  // A copy of the children, in order.
  virtual std::vector<Ptr<NVSNode>> Items() const = 0;
  // The node at a dotted path below this one; empty when there is none.
  virtual Ptr<NVSNode> Item(std::string_view path) const = 0;

  // Attach and detach a child without reporting it.
  virtual void InternalAppendNode(const Ptr<NVSNode>& node) = 0;
  virtual void InternalRemoveNode(NVSNode& node) = 0;

  // The stored form of this node, kept from the last time that it was written while nothing below it has changed since.
  // The serializer keeps it for the items of arrays, so that a save writes again only the records that changed.
  const std::string* KeptText() const { return textKept ? keptText.get() : nullptr; }
  void KeepText(std::string_view text) const;
  // Grows with every change below this node: of a value, a name or a child.
  uint64_t Changes() const { return changes; }

  void OnUpdateNode(NVSNode& node) override;
  void OnRemoveNode(NVSNode& node) override;
  void SaveTableAsync(const Action<bool>& callback) override;
  bool SaveTable() override;

 protected:
  using NVSNode::NVSNode;

  void Link(NVSNode& child);
  static void Unlink(NVSNode& child);
  // The children have changed.
  void ForgetKeptText();

  // Attaches a new child under the name that it has, and reports it.
  template <class Node>
  Ptr<Node> AppendAndReport(Ptr<Node> child) {
    InternalAppendNode(child);
    child->OnNodeUpdate();
    return child;
  }

 private:
  friend class NVSNode;

  // Only the items of lists keep their text, so most collections hold no room for one.
  mutable std::unique_ptr<std::string> keptText;
  mutable bool textKept = false;
  uint64_t changes = 0;
};

}  // namespace fern
