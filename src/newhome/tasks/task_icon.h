#pragma once

#include <optional>
#include <string_view>

namespace fern {

// The sprite that pictures a task: its "TaskIcon", or else the article that it asks for when that is a sprite.
std::optional<int> TaskIconId(std::string_view tableName, int taskId);
// The three rewards of a task row, as (type, amount); -1 on either side is none.
struct TaskReward {
  int type = -1;
  int amount = -1;
  bool Given() const { return type != -1 && amount != -1; }
};
TaskReward TaskRewardOf(std::string_view tableName, int taskId, int slot);

}  // namespace fern
