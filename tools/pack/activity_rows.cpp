#include "pack/activity_rows.h"

#include <algorithm>
#include <array>

#include "base/format.h"
#include "base/parse.h"
#include "base/text.h"
#include "pack/pack_context.h"
#include "pack/table_cells.h"

namespace fern::pack {
namespace {

// The figures that the point-reward popup credits as it closes.
constexpr std::array<int, 6> kPaidByThePopup = {1002, 1012, 1013, 1014, 1015, 1024};

constexpr int kActivityTask = 3;
// The places where a task's events count (CountingRange) that take in an activity's map: anywhere (-1 and 1) and
// an activity's map (5).
constexpr std::array<int, 3> kCountsOnAnActivitysMap = {-1, 1, 5};
constexpr int kTargetsAnArticle = 1;  // TaskAimPara2: the ids of TaskAimPara3 are articles

}  // namespace

void CheckActivityRows(PackContext& context, const Tables& tables) {
  const auto activities = tables.find("table_activity");
  const auto points = tables.find("table_activity_points");
  if (activities == tables.end() || points == tables.end()) return;
  for (const auto& [id, activity] : activities->second.rows) {
    const int hidden = TryParseInt(CellText(activities->second, activity, "HidePointId")).value_or(0);
    if (hidden <= 0) continue;
    for (const auto& [pointId, point] : points->second.rows) {
      if (TryParseInt(CellText(points->second, point, "ActivityPointId")).value_or(0) != hidden) continue;
      const std::string type = CellText(points->second, point, "Type");
      if (std::ranges::find(kPaidByThePopup, TryParseInt(type).value_or(0)) != kPaidByThePopup.end()) continue;
      const std::string message = Format(
          "activity {0}: its hidden reward {1} (list {2}) is of type {3}, which its popup never pays; a hidden "
          "reward must be a currency",
          id, pointId, hidden, type);
      Refuse(context, point, message);
    }
  }
}

void CheckActivityTaskRows(PackContext& context, const Tables& tables) {
  const auto found = tables.find("table_task");
  if (found == tables.end()) return;
  const TableSource& tasks = found->second;
  for (const auto& [id, task] : tasks.rows) {
    if (TryParseInt(CellText(tasks, task, "TaskType")) != kActivityTask) continue;
    const auto refuse = [&](std::string_view why) {
      Refuse(context, task, Format("activity task {0} could never be completed: {1}", id, why));
    };
    if (TryParseInt(CellText(tasks, task, "TaskAim")).value_or(0) <= 0) refuse("it has no aim (TaskAim)");
    const std::string range = CellText(tasks, task, "CountingRange");
    const std::optional<int> where = TryParseInt(range);
    if (!where || std::ranges::find(kCountsOnAnActivitysMap, *where) == kCountsOnAnActivitysMap.end())
      refuse(Format("it counts only off the activities' maps (CountingRange {0})", range));
    if (TryParseInt(CellText(tasks, task, "TaskAimPara2")) == kTargetsAnArticle) {
      const std::string articles = CellText(tasks, task, "TaskAimPara3");
      for (const std::string_view article : Split(articles, '&')) {
        if (!HasRow(tables, "table_article", article))
          refuse(Format("it asks for article {0}, which is no article", article));
      }
    }
    const std::string follow = CellText(tasks, task, "TaskFollow");
    if (!follow.empty() && follow != "-1" && !HasRow(tables, "table_task", follow))
      refuse(Format("its follow-up {0} is not in the table", follow));
  }
}

void CheckActivityChainTaskPictures(PackContext& context, const Tables& tables) {
  const auto found = tables.find("table_activity_task");
  if (found == tables.end()) return;
  const TableSource& tasks = found->second;
  for (const auto& [id, task] : tasks.rows) {
    const std::string icon = CellText(tasks, task, "TaskIcon");
    if (!icon.empty() && icon != "-1") {
      if (!HasRow(tables, "table_sprite", icon))
        Refuse(context, task, Format("activity task {0}: its card's picture {1} (TaskIcon) is no article", id, icon));
      continue;
    }
    const std::string target = CellText(tasks, task, "TaskAimPara3");
    if (!target.empty() && target != "-1" && HasRow(tables, "table_sprite", target)) continue;
    Refuse(context, task,
           Format("activity task {0} aims at no article, so its card would show an empty box: name the article "
                  "that pictures it (TaskIcon)",
                  id));
  }
}

}  // namespace fern::pack
