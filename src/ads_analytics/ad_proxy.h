#pragma once

#include "base/object.h"

namespace fern {

// The player's saved advert counts.
class AdProxy : public Object {
 public:
  // The day's allowance of advert drops from merges. Times are server milliseconds.
  bool CanDropAdInMerge(int64_t currentTime, bool& sameDate) const;
  void ResetDropAdInMerge(int64_t currentTime);
  void IncreaseDropTimes();
};

}  // namespace fern
