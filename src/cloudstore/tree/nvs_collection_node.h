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
  struct Kept {
    std::shared_ptr<const std::string> holder;  // what the text is part of, held for as long as it is read
    std::string_view text;
    explicit operator bool() const { return holder != nullptr; }
  };
  Kept KeptText() const;
  // A text of the node's own.
  void KeepText(std::string_view text) const;
  // A part of the text of the table that holds the node, as the table's last save made it. The table keeps that text,
  // and the node only points into it, so that a large map's list items and its last text are one and the same: a node
  // that the table has let go of, or whose table has made its text again without it, keeps nothing.
  void KeepTextIn(const std::shared_ptr<const std::string>& tableText, size_t at, size_t length) const;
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
  struct KeptHere {
    std::shared_ptr<const std::string> own;
    std::weak_ptr<const std::string> inTable;
    size_t at = 0;
    size_t length = 0;
  };
  mutable std::unique_ptr<KeptHere> keptText;
  mutable bool textKept = false;
  uint64_t changes = 0;
};

}  // namespace fern
