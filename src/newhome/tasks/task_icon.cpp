/*
 * Reads a task's picture and rewards straight from its table row, keeping no state between calls.
 */
#include "newhome/tasks/task_icon.h"

#include "base/format.h"
#include "base/parse.h"
#include "config/table_row.h"

namespace fern {

std::optional<int> TaskIconId(std::string_view tableName, int taskId) {
  const TableRow row(tableName, taskId);
  const std::string icon = row.Text("TaskIcon");
  // A filled TaskIcon settles it: when it is no number, the article is not tried.
  if (!icon.empty() && icon != "-1") return TryParseInt(icon);
  const std::string target = row.Text("TaskAimPara3");
  if (target.empty() || target == "-1") return std::nullopt;
  const std::optional<int> id = TryParseInt(target);
  if (!id || !TableRow("table_sprite", *id)) return std::nullopt;
  return id;
}

TaskReward TaskRewardOf(std::string_view tableName, int taskId, int slot) {
  const TableRow row(tableName, taskId);
  // Slots count from 0, columns from 1: slot 2 reads TaskAward3.
  return {row.Int(Format("TaskAward{0}", slot + 1), 0), row.Int(Format("TaskAwardAmount{0}", slot + 1), 0)};
}

}  // namespace fern
