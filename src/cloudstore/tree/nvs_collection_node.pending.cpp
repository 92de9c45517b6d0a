/*
 * Gives the reporting and saving methods empty bodies: reports go no further and SaveTable answers
 * false.
 */
#include "cloudstore/tree/nvs_collection_node.h"

namespace fern {

void NVSCollectionNode::OnUpdateNode(NVSNode&) {}

void NVSCollectionNode::OnRemoveNode(NVSNode&) {}

void NVSCollectionNode::SaveTableAsync(const Action<bool>&) {}

bool NVSCollectionNode::SaveTable() { return false; }

}  // namespace fern
