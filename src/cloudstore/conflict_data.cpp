/*
 * Formats a summary as two lines of text, the three heroic values on the second, which has no line
 * break after it.
 */
#include "cloudstore/conflict_data.h"

#include "base/format.h"

namespace fern {

std::string ConflictData::ToString() const {
  return Format("@ConflictData: UpdateTime={0}, Star={1}, DragonPower={2}, Diamond={3}, Gold={4}\n", UpdateTime, Star,
                DragonPower, Diamond, Gold) +
         Format("Score_Heroic={0}, Gold_Heroic={1}, Magic_Heroic={2}", Score_Heroic, Gold_Heroic, Magic_Heroic);
}

}  // namespace fern
