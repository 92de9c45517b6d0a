/*
 * Fills one map per lane from the rows of the task group table, keyed by task id.
 */
#include "newhome/tasks/new_home_lane_task_group_table_data.h"

#include "config/table_row.h"

namespace fern {

void NewHomeLaneTaskGroupTableData::InitDatas() {
  if (m_hasInit) return;
  for (const TableRow& row : TableRow::All("table_task_taskgroup")) {
    tableDatas.GetOrAdd(row.Int("TaskGroupId", 0)).Set(row.Int("TaskId", 0), row.Int("TaskNumberId", 0));
  }
}

}  // namespace fern
