/*
 * Gives these members empty results: the lookups, Create and the adders return null, and the list
 * comes back empty. Append and remove leave the node as it was, so callers must be ready for null.
 */
#include "cloudstore/tree/nvs_object_node.h"

namespace fern {

Ptr<NVSObjectNode> NVSObjectNode::Create(std::string_view) { return nullptr; }

std::vector<Ptr<NVSNode>> NVSObjectNode::Items() const { return {}; }

Ptr<NVSNode> NVSObjectNode::Item(std::string_view) const { return nullptr; }

void NVSObjectNode::AppendNode(const Ptr<NVSNode>&) {}

Ptr<NVSBasicNode> NVSObjectNode::AddBasicNode(std::string_view, NVSValue) { return nullptr; }

Ptr<NVSObjectNode> NVSObjectNode::AddObjectNode(std::string_view) { return nullptr; }

void NVSObjectNode::InternalAppendNode(const Ptr<NVSNode>&) {}

void NVSObjectNode::InternalRemoveNode(NVSNode&) {}

Ptr<NVSNode> NVSObjectNode::Child(std::string_view) const { return nullptr; }

}  // namespace fern
