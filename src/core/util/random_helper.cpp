/*
 * Picks list positions by weight: each weight gets a random bonus drawn from a freshly seeded
 * generator, and the highest sums win.
 */
#include "core/util/random_helper.h"

#include <algorithm>
#include <cstdint>
#include <numeric>
#include <random>

#include "platform/app/clock.h"
#include "platform/app/random.h"

namespace fern::RandomHelper {

// A run on the manual clock is meant to be repeatable, so it draws from the seeded series.
int GetRandomSeed() {
  if (platform::Clock::IsManual()) return platform::Random::Range(0, INT32_MAX);
  return static_cast<int>(std::random_device()());
}

std::vector<int> PickByWeight(const std::vector<int>& weights, int count) {
  const int64_t total = std::accumulate(weights.begin(), weights.end(), int64_t{0});
  std::mt19937_64 generator(static_cast<uint32_t>(GetRandomSeed()));
  // The bound stays at 0 when the weights sum to 0.
  std::uniform_int_distribution<int64_t> luck(0, std::max<int64_t>(total - 1, 0));
  std::vector<int64_t> scores;
  // Weights 3 and 1 draw luck from 0 to 3, giving scores of 4 to 7 and 2 to 5, so the lighter one
  // can still win.
  for (int weight : weights) scores.push_back(weight + luck(generator) + 1);

  std::vector<int> order(weights.size());
  std::iota(order.begin(), order.end(), 0);
  std::ranges::sort(order, [&scores](int a, int b) { return scores[a] > scores[b]; });
  order.resize(std::clamp(count, 0, Count(order)));
  return order;
}

}  // namespace fern::RandomHelper
