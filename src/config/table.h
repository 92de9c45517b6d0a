#pragma once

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
  int AddColumn(std::string_view field);
  int AddRow(std::string_view id);

  std::string name;
  std::deque<std::string> texts;  // what the names, ids and cells point into
  OrderedMap<std::string_view, int> columns;
  OrderedMap<std::string_view, int> rowByIds;
  std::vector<std::string> ids;
  std::vector<std::vector<std::string_view>> rows;  // an absent cell points nowhere
};

}  // namespace fern
