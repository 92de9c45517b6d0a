#pragma once

#include "base/object.h"

namespace fern {

// Counts the score of the open map for the score ranking.
class ScoreRankController : public Object {
 public:
  void Update();
  void Release();
};

}  // namespace fern
