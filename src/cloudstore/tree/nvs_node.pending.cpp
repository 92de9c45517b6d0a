/*
 * Gives the upward calls empty bodies: nothing is reported, and SyncTable2DB returns false.
 */
#include "cloudstore/tree/nvs_node.h"

namespace fern {

void NVSNode::OnNodeUpdate() {}

void NVSNode::RemoveSelf() {}

bool NVSNode::SyncTable2DB() { return false; }

void NVSNode::ASyncTable2Db(const Action<bool>&) {}

}  // namespace fern
