#pragma once

#include <cstdint>
#include <vector>

#include "base/object.h"

namespace fern {

// A seeded generator whose sequence can be replayed. Both bounds of every draw are included.
class FixedRandom : public Object {
 public:
  // Seeds from the time since start-up.
  FixedRandom();
  explicit FixedRandom(int seed);

  void Reset(int seed);
  // Gives iDown when the bounds are the wrong way round.
  int Next(int iDown, int iUp);
  // Up to `count` distinct values, in the order drawn. The next such draw refills the list.
  const std::vector<int>& Next(int iDown, int iUp, int count);

  // The house rules for table columns. A rate is a fraction tested in thousandths; 0 or less draws nothing.
  bool PassesRate(float rate);

  // A seed for a child generator.
  int CreateSubSeed();
  static int CreateSubSeed(int orSeed, int subSeedCount);

  int CurSeed() const { return static_cast<int>(state); }
  int OrSeed() const { return originalSeed; }
  int SubSeedCount() const { return subSeeds; }

 private:
  uint32_t state = 0;
  int originalSeed = 0;
  int subSeeds = 0;
  std::vector<int> randoms;
};

}  // namespace fern
