#include "cloudstore/tree/nvs_collection_node.h"

namespace fern {

void NVSCollectionNode::KeepText(std::string_view text) const {
  keptText.assign(text);
  textKept = true;
}

void NVSCollectionNode::ForgetKeptText() {
  textKept = false;
  ++changes;
  ForgetKeptTextAbove();
}

void NVSCollectionNode::OnUpdateNode(NVSNode& node) {
  if (modifyDelegate) modifyDelegate->OnUpdateNode(node);
}

void NVSCollectionNode::OnRemoveNode(NVSNode& node) {
  if (modifyDelegate) modifyDelegate->OnRemoveNode(node);
}

void NVSCollectionNode::SaveTableAsync(const Action<bool>& callback) { ASyncTable2Db(callback); }

bool NVSCollectionNode::SaveTable() { return SyncTable2DB(); }

void NVSCollectionNode::Link(NVSNode& child) {
  child.TakeNameGivenInPlace();
  child.modifyDelegate = Ref<NVSCollectionNode>(this);
  child.hasParent = true;
}

void NVSCollectionNode::Unlink(NVSNode& child) {
  child.modifyDelegate = nullptr;
  child.hasParent = false;
  child.TakeNameGivenInPlace();
}

}  // namespace fern
