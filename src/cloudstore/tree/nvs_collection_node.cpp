#include "cloudstore/tree/nvs_collection_node.h"

namespace fern {

void NVSCollectionNode::KeepText(std::string_view text) const {
  if (keptText) {
    keptText->assign(text);
  } else {
    keptText = std::make_unique<std::string>(text);
  }
  textKept = true;
}

void NVSCollectionNode::ForgetKeptText() {
  textKept = false;
  ++changes;
  ForgetKeptTextAbove();
}

void NVSCollectionNode::OnUpdateNode(NVSNode& node) {
  if (INVSNodeModify* const delegate = Delegate()) delegate->OnUpdateNode(node);
}

void NVSCollectionNode::OnRemoveNode(NVSNode& node) {
  if (INVSNodeModify* const delegate = Delegate()) delegate->OnRemoveNode(node);
}

void NVSCollectionNode::SaveTableAsync(const Action<bool>& callback) { ASyncTable2Db(callback); }

bool NVSCollectionNode::SaveTable() { return SyncTable2DB(); }

void NVSCollectionNode::Link(NVSNode& child) {
  child.TakeNameGivenInPlace();
  child.reportsTo = detail::Watch(this);
  child.hasParent = true;
}

void NVSCollectionNode::Unlink(NVSNode& child) {
  child.reportsTo = detail::Watch();
  child.hasParent = false;
  child.TakeNameGivenInPlace();
}

}  // namespace fern
