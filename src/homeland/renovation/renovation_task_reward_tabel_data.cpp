/*
 * Loads the spending-stage rows into an ordered map and answers lookups by clover spent or by
 * stage number.
 */
#include "homeland/renovation/renovation_task_reward_tabel_data.h"

#include <algorithm>

#include "config/table_row.h"

namespace fern {

void RenovationTaskRewardTabelData::Init() {
  if (m_hasInit) return;
  for (const TableRow& row : TableRow::All("table_design_taskreward")) {
    datas.Set(row.Id(), {.leafAmount = row.Int("LeafAmount", 0),
                         .taskRward_1 = row.Int("TaskAward1", 0),
                         .taskRwardAmount_1 = row.Int("TaskAwardAmount1", 0),
                         .taskRward_2 = row.Int("TaskAward2", 0),
                         .taskRwardAmount_2 = row.Int("TaskAwardAmount2", 0),
                         .taskRward_3 = row.Int("TaskAward3", 0),
                         .taskRwardAmount_3 = row.Int("TaskAwardAmount3", 0)});
  }
}

int RenovationTaskRewardTabelData::GetStage(int leafNum) const {
  for (const auto& [stage, data] : datas) {
    // The comparison is strict, so an amount that is exactly met counts as reached: with stages at
    // 10 and 30, spending 10 gives stage 2.
    if (data.leafAmount > leafNum) return stage;
  }
  return -1;
}

int RenovationTaskRewardTabelData::GetLeafNum(int stage) const {
  const RenovationTaskRewardData* data = datas.Find(stage);
  return data ? data->leafAmount : 0;
}

int RenovationTaskRewardTabelData::PastLastStage() const {
  int last = 0;
  // Takes the highest id instead of the last row's, so row order does not matter; an empty table
  // gives 1.
  for (const int stage : datas.Keys()) last = std::max(last, stage);
  return last + 1;
}

}  // namespace fern
