/*
 * Gives an empty text for a summary, whatever its fields hold.
 */
#include "cloudstore/conflict_data.h"

namespace fern {

std::string ConflictData::ToString() const { return {}; }

}  // namespace fern
