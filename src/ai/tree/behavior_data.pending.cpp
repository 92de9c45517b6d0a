/*
 * Gives LoadData an empty body: the bytes are ignored and nothing is added.
 */
#include "ai/tree/behavior_data.h"

namespace fern {

void BehaviorData::LoadData(std::string_view) {}

}  // namespace fern
