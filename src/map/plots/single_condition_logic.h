#pragma once

#include <deque>
#include <optional>

#include "base/ordered_map.h"
#include "map/plots/unlock_plot_condition_type.h"

namespace fern {

class GroupLogic;

// A plot in a queue, and the number of its condition.
struct SingleGroupInfo {
  int val = 0;
  int groupId = 0;

  auto operator<=>(const SingleGroupInfo&) const = default;
};

// The queues of the plots that open one after another: by ice score, and by pet stick.
class SingleConditionLogic {
 public:
  void Init(const GroupLogic& groups);

  std::optional<SingleGroupInfo> Peek(UnlockPlotConditionType condition) const;
  std::optional<SingleGroupInfo> Pop(UnlockPlotConditionType condition);
  // A plot that has opened in some other way loses its turn, so that nothing is spent on it.
  void Remove(int groupId);

 private:
  OrderedMap<UnlockPlotConditionType, std::deque<SingleGroupInfo>> iceGroups;
};

}  // namespace fern
