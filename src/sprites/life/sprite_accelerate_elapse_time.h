#pragma once

#include <cstdint>
#include <vector>

#include "base/object.h"

namespace fern {

class IAccelerateElapseTime;

// Fast-forwards the open map's articles and creatures over the time that the player was away.
class SpriteAccelerateElapseTime {
 public:
  // In seconds.
  static void Accelerate(int64_t elapseTime);
  // Steps these, the last first, in slices of five seconds, until the time is used or none of them wants more.
  static void ElapseTime(std::vector<Ptr<IAccelerateElapseTime>> accelerateList, int elapseTime);
};

}  // namespace fern
