#pragma once

#include "base/ordered_map.h"

namespace fern {

// One spending stage: the clover spent at which it is reached, and its three rewards (-1: an empty slot).
struct RenovationTaskRewardData {
  int leafAmount = 0;
  int taskRward_1 = 0;
  int taskRwardAmount_1 = 0;
  int taskRward_2 = 0;
  int taskRwardAmount_2 = 0;
  int taskRward_3 = 0;
  int taskRwardAmount_3 = 0;
};

// The spending stages of the design tasks (table_design_taskreward), read once, in row order.
class RenovationTaskRewardTabelData {
 public:
  RenovationTaskRewardTabelData() { Init(); }

  void Init();
  // The first stage whose amount is above `leafNum`; -1 once every stage is reached.
  int GetStage(int leafNum) const;
  // Throws KeyError for a stage that the table does not have.
  const RenovationTaskRewardData& GetReward(int stage) const { return datas.At(stage); }
  // 0 for a stage that the table does not have.
  int GetLeafNum(int stage) const;
  // The stage after the last row, which stands for -1 where stages are compared.
  int PastLastStage() const;

  OrderedMap<int, RenovationTaskRewardData> datas;

 private:
  bool m_hasInit = false;
};

}  // namespace fern
