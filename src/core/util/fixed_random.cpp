#include "core/util/fixed_random.h"

#include <algorithm>

#include "base/lists.h"
#include "base/numbers.h"
#include "platform/app/clock.h"

namespace fern {
namespace {

// Keeps apart two generators that are made within the same hundredth of a second.
uint32_t disturb = 1;

// Hundredths of a second since start-up, plus the disturbance. The sum wraps round, as it must in a game that
// has been left running for months: the clock alone passes the largest int after some 248 days.
int SeedFromClock() {
  const auto hundredths =
      static_cast<uint64_t>(ToLong(static_cast<float>(platform::Clock::RealTimeSinceStartup()) * 100.0));
  return static_cast<int>(static_cast<uint32_t>(disturb++ + hundredths));
}

int64_t Span(int down, int up) { return int64_t{up} - down + 1; }

}  // namespace

FixedRandom::FixedRandom() : FixedRandom(SeedFromClock()) {}

FixedRandom::FixedRandom(int seed) { Reset(seed); }

void FixedRandom::Reset(int seed) {
  state = static_cast<uint32_t>(seed);
  originalSeed = seed;
  subSeeds = 0;
}

int FixedRandom::Next(int iDown, int iUp) {
  state = state * 214013 + 2531011;
  return static_cast<int>(iDown + (state & 0x7FFFFFFF) % std::max<int64_t>(Span(iDown, iUp), 1));
}

const std::vector<int>& FixedRandom::Next(int iDown, int iUp, int count) {
  randoms.clear();
  while (Count(randoms) < std::min<int64_t>(Span(iDown, iUp), count)) {
    const int candidate = Next(iDown, iUp);
    if (!Contains(randoms, candidate)) randoms.push_back(candidate);
  }
  return randoms;
}

bool FixedRandom::PassesRate(float rate) { return rate > 0 && rate * 1000 >= static_cast<float>(Next(1, 1000)); }

int FixedRandom::CreateSubSeed() { return CreateSubSeed(originalSeed, subSeeds++); }

int FixedRandom::CreateSubSeed(int orSeed, int subSeedCount) {
  return static_cast<int>(static_cast<uint32_t>(orSeed) * 10 + static_cast<uint32_t>(subSeedCount));
}

}  // namespace fern
