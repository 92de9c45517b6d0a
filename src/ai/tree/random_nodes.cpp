/*
 * Draws children from a pool of unused indices, which lasts across ticks while the node runs and
 * is refilled when empty.
 */
#include "ai/tree/random_nodes.h"

#include <utility>

#include "ai/tree/behavior_tree_data.h"
#include "base/lists.h"
#include "platform/app/random.h"

namespace fern {

ResultType NodeRandom::Execute() {
  ResultType result = ResultType::Fail;
  for (int round = 0; round < ChildCount(); ++round) {
    // A resumed child has left the pool already, so it is ticked without a new draw.
    const int resumed = std::exchange(lastRunningNode, kNoChild);
    result = TickChild(resumed == kNoChild ? GetRandom() : resumed);
    if (result != goOn) break;
  }
  return result;
}

int NodeRandom::DrawPosition() const { return platform::Random::Range(0, 10000) % Count(pool); }

int NodeRandom::GetRandom() {
  if (pool.empty()) {
    for (int index = 0; index < ChildCount(); ++index) pool.push_back(index);
  }
  // The last entry fills the gap: drawing position 0 of {0, 1, 2} leaves {2, 1}.
  const int child = std::exchange(pool[DrawPosition()], pool.back());
  pool.pop_back();
  return child;
}

// The roll includes both ends, so the first child wins a roll of 0 even when it weighs nothing.
int NodeRandomPriority::DrawPosition() const {
  int total = 0;
  for (const int index : pool) total += Child(index).Record().priority;
  // For weights 2 and 3 the roll is 0 to 5: up to 2 takes the first, 3 and above the second.
  int roll = platform::Random::Range(0, total + 1);
  for (int position = 0; position < Count(pool); ++position) {
    roll -= Child(pool[position]).Record().priority;
    if (roll <= 0) return position;
  }
  return 0;
}

}  // namespace fern
