/*
 * Keeps one queue per listed condition, holding the locked plots that carry it, smallest required
 * value first. Init has to fill the queues from GroupLogic; before that Peek and Pop find nothing.
 * A plot with both conditions stands in both queues.
 */
#include "map/plots/single_condition_logic.h"

#include <algorithm>

#include "config/levels/level_config.h"
#include "map/plots/group_logic.h"

namespace fern {

using Condition = UnlockPlotConditionType;

namespace {

// The conditions whose plots open one at a time, in this order.
constexpr Condition kConditionList[] = {Condition::ICE_SCORE, Condition::PET_STICK};

}  // namespace

void SingleConditionLogic::Init(const GroupLogic& groups) {
  iceGroups.Clear();
  // Each queue is created even when it stays empty, since the At call below expects it to exist.
  for (const Condition condition : kConditionList) iceGroups.Set(condition, {});

  const UnlockConfig& unlock = groups.Config().unlock;
  for (const int groupId : groups.LockGroups()) {
    const OrderedMap<int, float>* conditions = unlock.unlocks.Find(groupId);
    if (!conditions) continue;
    for (const Condition condition : kConditionList) {
      if (const float* value = conditions->Find(static_cast<int>(condition))) {
        iceGroups.At(condition).push_back({static_cast<int>(*value), groupId});
      }
    }
  }
  // Compares val first and groupId second, so {30, 5}, {10, 9}, {10, 2} becomes {10, 2}, {10, 9},
  // {30, 5}.
  for (auto& [condition, queue] : iceGroups) std::ranges::sort(queue);
}

std::optional<SingleGroupInfo> SingleConditionLogic::Peek(Condition condition) const {
  const std::deque<SingleGroupInfo>* queue = iceGroups.Find(condition);
  if (!queue || queue->empty()) return std::nullopt;
  return queue->front();
}

std::optional<SingleGroupInfo> SingleConditionLogic::Pop(Condition condition) {
  std::deque<SingleGroupInfo>* queue = iceGroups.Find(condition);
  if (!queue || queue->empty()) return std::nullopt;
  const SingleGroupInfo head = queue->front();
  queue->pop_front();
  return head;
}

// Searches every queue, since Pop on one leaves the plot's place in the other.
void SingleConditionLogic::Remove(int groupId) {
  for (auto& [condition, queue] : iceGroups) {
    std::erase_if(queue, [groupId](const SingleGroupInfo& info) { return info.groupId == groupId; });
  }
}

}  // namespace fern
