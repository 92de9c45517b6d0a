/*
 * Gives some array methods empty bodies: those that return a node return null, and appending or
 * removing leaves the list as it was.
 */
#include "cloudstore/tree/nvs_array_node.h"

namespace fern {

Ptr<NVSArrayNode> NVSArrayNode::Create(std::string_view) { return nullptr; }

Ptr<NVSNode> NVSArrayNode::Item(std::string_view) const { return nullptr; }

void NVSArrayNode::AppendNode(const Ptr<NVSNode>&) {}

Ptr<NVSBasicNode> NVSArrayNode::AddBasicNode(NVSValue) { return nullptr; }

void NVSArrayNode::InternalAppendNode(const Ptr<NVSNode>&) {}

void NVSArrayNode::InternalRemoveNode(NVSNode&) {}

}  // namespace fern
