#pragma once

#include <vector>

#include "base/lists.h"
#include "base/object.h"

namespace fern {

// Something to be drawn by weight.
struct WeightObj {
  int ID = 0;
  int Weight = 0;
};

// Draws that need no replay.
namespace RandomHelper {

int GetRandomSeed();
// The positions of `count` distinct picks. A heavier one tends to come first, but even weight 0 can be picked.
std::vector<int> PickByWeight(const std::vector<int>& weights, int count);

// Picks among records that have a Weight. Asked for none, or for all, it gives the list as it is.
template <class T>
std::vector<T> GetRandomList(const std::vector<T>& list, int count) {
  if (count <= 0 || count >= Count(list)) return list;
  std::vector<int> weights;
  for (const T& item : list) weights.push_back(item.Weight);
  std::vector<T> picked;
  for (int index : PickByWeight(weights, count)) picked.push_back(list[index]);
  return picked;
}

}  // namespace RandomHelper
}  // namespace fern
