/*
 * Gives some value methods empty bodies: SetValue stores nothing, and the reads answer zero, false
 * or an empty text.
 */
#include "cloudstore/tree/nvs_basic_node.h"

namespace fern {

void NVSBasicNode::SetValue(NVSValue) {}

int NVSBasicNode::IntValue() const { return 0; }

int64_t NVSBasicNode::LongValue() const { return 0; }

float NVSBasicNode::FloatValue() const { return 0; }

std::string NVSBasicNode::StringValue() const { return {}; }

bool NVSBasicNode::BoolValue() const { return false; }

}  // namespace fern
