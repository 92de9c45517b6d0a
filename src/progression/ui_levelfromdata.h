#pragma once

#include <vector>

#include "base/ordered_map.h"

namespace fern {

// One form (level group): the levels that it names, in table order without repeats.
struct LevelFormTableData {
  int fromId = 0;
  std::vector<int> levelIds;
};

// The levels of each form, read once from "table_level_group".
class UILevelfromdata {
 public:
  UILevelfromdata() { InitDatas(); }

  void InitDatas();
  // Empty for a form without rows.
  const std::vector<int>& GetAllLevelIDs(int formId) const;

 private:
  bool m_hasInit = false;
  OrderedMap<int, LevelFormTableData> datas;
};

}  // namespace fern
