#include "pack/activity_rows.h"

#include <algorithm>
#include <array>

#include "base/format.h"
#include "base/parse.h"
#include "pack/pack_context.h"

namespace fern::pack {
namespace {

using Tables = std::map<std::string, TableSource, std::less<>>;

// The figures that the point-reward popup credits as it closes.
constexpr std::array<int, 6> kPaidByThePopup = {1002, 1012, 1013, 1014, 1015, 1024};

// A cell as the game reads it: the row's own text, or the column's default; empty when the column is not declared.
std::string Text(const TableSource& table, const TableSource::Row& row, std::string_view column) {
  int position = 0;
  for (const auto& [name, declared] : table.columns) {
    if (name == column) {
      if (const TableSource::Value* own = row.Find(position)) return own->text;
      return declared.fallback.text;
    }
    ++position;
  }
  return {};
}

const TableSource::Value* Place(const TableSource::Row& row) {
  for (const auto& [position, value] : row) {
    if (value.file) return &value;
  }
  return nullptr;
}

}  // namespace

void CheckActivityRows(PackContext& context, const Tables& tables) {
  const auto activities = tables.find("table_activity");
  const auto points = tables.find("table_activity_points");
  if (activities == tables.end() || points == tables.end()) return;
  for (const auto& [id, activity] : activities->second.rows) {
    const int hidden = TryParseInt(Text(activities->second, activity, "HidePointId")).value_or(0);
    if (hidden <= 0) continue;
    for (const auto& [pointId, point] : points->second.rows) {
      if (TryParseInt(Text(points->second, point, "ActivityPointId")).value_or(0) != hidden) continue;
      const std::string type = Text(points->second, point, "Type");
      if (std::ranges::find(kPaidByThePopup, TryParseInt(type).value_or(0)) != kPaidByThePopup.end()) continue;
      const std::string message = Format(
          "activity {0}: its hidden reward {1} (list {2}) is of type {3}, which its popup never pays; a hidden "
          "reward must be a currency",
          id, pointId, hidden, type);
      if (const TableSource::Value* place = Place(point))
        context.Error(*place->file, place->line, message);
      else
        context.Error(message);
    }
  }
}

}  // namespace fern::pack
