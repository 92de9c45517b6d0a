#pragma once

#include "base/ordered_map.h"

namespace fern {

// The lanes of tasks: for each group, the number of each member task within it. Read once, when made.
class NewHomeLaneTaskGroupTableData {
 public:
  using Members = OrderedMap<int, int>;  // task id, its number in the lane

  NewHomeLaneTaskGroupTableData() { InitDatas(); }

  void InitDatas();
  // Empty for a group that the table does not have.
  Members GetIds(int groupId) const { return tableDatas.GetOr(groupId); }

 private:
  bool m_hasInit = false;
  OrderedMap<int, Members> tableDatas;
};

}  // namespace fern
