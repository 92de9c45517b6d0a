#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/text.h"
#include "config/row_id.h"

namespace fern {

class Table;

// A cheap handle on one table row that parses its cells. It may be kept for the whole run.
//
//   const TableRow row("table_article", id);
//   score = row.Int("Score");          // strict: throws ParseError naming the table, row and column
//   speed = row.Float("Speed", 1.5f);  // lenient: the fallback stands in for whatever is not a number
class TableRow {
 public:
  using Column = std::string_view;

  TableRow() = default;
  // The row need not exist: all its cells are then absent.
  TableRow(std::string_view tableName, RowId id);
  // Every row of a table, in file order.
  static std::vector<TableRow> All(std::string_view tableName);

  // Whether the row exists.
  explicit operator bool() const { return row >= 0; }
  std::string_view IdText() const;
  // The id as a number; strict.
  int Id() const;

  // The cell as it stands, and a copy that is empty for an absent one.
  MaybeText Get(Column column) const;
  std::string Text(Column column) const;

  // Strict.
  int Int(Column column) const;
  int64_t Long(Column column) const;
  float Float(Column column) const;
  // An integer other than 0.
  bool Flag(Column column) const;
  template <class Enumeration>
  Enumeration Enum(Column column) const {
    return static_cast<Enumeration>(Long(column));
  }

  // Lenient.
  int Int(Column column, int fallback) const;
  int64_t Long(Column column, int64_t fallback) const;
  float Float(Column column, float fallback) const;
  bool Flag(Column column, bool fallback) const;
  template <class Enumeration>
  Enumeration Enum(Column column, Enumeration fallback) const {
    return static_cast<Enumeration>(Long(column, static_cast<int64_t>(fallback)));
  }

  // Lists inside a cell. Empty pieces are skipped, so an empty or absent cell is an empty list; numbers are strict.
  std::vector<std::string> Texts(Column column, char separator) const;
  std::vector<int> Ints(Column column, char separator) const;
  std::vector<float> Floats(Column column, char separator) const;

  // Throws the ParseError of the strict readers, for a cell with a form of its own: Refuse("Size", "two numbers").
  [[noreturn]] void Refuse(Column column, std::string_view expected) const;

 private:
  TableRow(const Table& owner, int index) : table(&owner), row(index) {}

  template <class Number>
  Number Demand(std::optional<Number> number, Column column, std::string_view expected) const;
  std::string Describe() const;

  const Table* table = nullptr;
  int row = -1;
  std::string missing;  // what was asked for, when there is no such row
};

}  // namespace fern
