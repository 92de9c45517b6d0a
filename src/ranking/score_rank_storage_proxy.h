#pragma once

#include <optional>
#include <string>

#include "base/object.h"

namespace fern {

// The player's place in the score rankings.
class ScoreRankStorageProxy : public Object {
 public:
  struct Standing {
    int grading = 0;
    int rank = 0;
    int activityId = 0;
    std::string groupIds;
  };

  // In the first ranking that is running or paying out.
  std::optional<Standing> RunningStanding() const;
};

}  // namespace fern
