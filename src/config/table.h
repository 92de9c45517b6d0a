#pragma once

#include <cstdint>
#include <deque>
#include <string>
#include <string_view>
#include <vector>

#include "base/ordered_map.h"
#include "base/text.h"

namespace fern {

// One configuration table, kept as text. Rows are never removed and texts never move.
class Table {
 public:
  explicit Table(std::string_view tableName) : name(tableName) {}
  Table(const Table&) = delete;

  // Merges a comma-separated text in. A line with more cells than the header ends the load.
  void Load(std::string_view content);

  const std::string& Name() const { return name; }
  const std::vector<std::string>& Ids() const { return ids; }
  // The position of a row, or -1.
  int FindRow(std::string_view id) const { return rowByIds.GetOr(id, -1); }
  MaybeText Get(int row, std::string_view field) const;
  // The fields that a row has, in column order.
  std::vector<MaybeText> FieldsOf(int row) const;

 private:
  // Where a cell's text stands among the loads' texts, counted as if they were one, so that the large tables' cells
  // take half the room of a view each.
  struct Cell {
    static constexpr uint32_t kAbsent = UINT32_MAX;
    uint32_t offset = 0;
    uint32_t length = kAbsent;
  };

  int AddColumn(std::string_view field);
  int AddRow(std::string_view id);
  std::string_view TextOf(Cell cell) const;

  std::string name;
  std::deque<std::string> texts;  // one for each load: its content, then the cells that had to be unquoted
  std::vector<uint32_t> starts;   // where each of those begins, counted over all of them
  OrderedMap<std::string_view, int> columns;
  OrderedMap<std::string_view, int> rowByIds;
  std::vector<std::string> ids;
  std::vector<std::vector<Cell>> rows;
};

}  // namespace fern
