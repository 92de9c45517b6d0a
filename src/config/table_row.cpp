/*
 * Binds a table name and an id to a row position once, then parses that row's cells on request.
 * Reads go through Get, which gives an absent text when there is no row. The strict readers pass
 * the parsed value to Demand, which answers an empty one with the ParseError from Refuse; the
 * lenient ones use the fallback instead. A row of 0 or more implies a table, so testing row is
 * enough before the table is used.
 */
#include "config/table_row.h"

#include "base/errors.h"
#include "base/format.h"
#include "base/lists.h"
#include "base/parse.h"
#include "config/table.h"
#include "config/table_datas.h"

namespace fern {

TableRow::TableRow(std::string_view tableName, RowId id) : table(TableDatas::FindTable(tableName)) {
  if (table) row = table->FindRow(id.Text());
  // An unknown table leaves row at -1, just as an unknown id does. The message is put together now
  // because the id's text may lie inside the RowId argument, which does not outlive the call.
  if (row < 0) missing = Format("{0} has no row {1}", tableName, id.Text());
}

std::vector<TableRow> TableRow::All(std::string_view tableName) {
  std::vector<TableRow> rows;
  const Table* table = TableDatas::FindTable(tableName);
  // Testing table first ends the loop at once for an unknown name, which gives an empty list.
  for (int index = 0; table && index < Count(table->Ids()); ++index) rows.push_back(TableRow(*table, index));
  return rows;
}

std::string_view TableRow::IdText() const { return row < 0 ? std::string_view() : table->Ids()[row]; }

int TableRow::Id() const {
  if (const std::optional<int> id = TryParseInt(IdText())) return *id;
  throw ParseError(Describe() + ": the id is not an integer");
}

MaybeText TableRow::Get(Column column) const { return row < 0 ? std::nullopt : table->Get(row, column); }
std::string TableRow::Text(Column column) const { return OrEmpty(Get(column)); }

// An absent cell and one that does not parse both arrive as an empty optional. Refuse does not
// return, so the value exists when it is read.
template <class Number>
Number TableRow::Demand(std::optional<Number> number, Column column, std::string_view expected) const {
  if (!number) Refuse(column, expected);
  return *number;
}

int TableRow::Int(Column column) const { return Demand(TryParseInt(Get(column)), column, "an integer"); }
int64_t TableRow::Long(Column column) const { return Demand(TryParseLong(Get(column)), column, "an integer"); }
float TableRow::Float(Column column) const { return Demand(TryParseFloat(Get(column)), column, "a number"); }
// Goes through Long, so "0" is false and "2" is true, while a cell without an integer throws.
bool TableRow::Flag(Column column) const { return Long(column) != 0; }

int TableRow::Int(Column column, int fallback) const { return TryParseInt(Get(column)).value_or(fallback); }
int64_t TableRow::Long(Column column, int64_t fallback) const { return TryParseLong(Get(column)).value_or(fallback); }
float TableRow::Float(Column column, float fallback) const { return TryParseFloat(Get(column)).value_or(fallback); }
// The fallback passes through Long as 1 or 0 and comes back unchanged.
bool TableRow::Flag(Column column, bool fallback) const { return Long(column, fallback) != 0; }

std::vector<std::string> TableRow::Texts(Column column, char separator) const {
  // The pieces are views, copied into strings for the caller: "a||b" split at '|' gives a and b.
  const std::vector<std::string_view> pieces = SplitNonEmpty(Get(column).value_or(""), separator);
  return {pieces.begin(), pieces.end()};
}

std::vector<int> TableRow::Ints(Column column, char separator) const {
  std::vector<int> numbers;
  for (const std::string_view piece : SplitNonEmpty(Get(column).value_or(""), separator)) {
    // One bad piece refuses the whole list: "1|x|3" split at '|' throws, and the message quotes
    // the full cell.
    numbers.push_back(Demand(TryParseInt(piece), column, "a list of integers"));
  }
  return numbers;
}

std::vector<float> TableRow::Floats(Column column, char separator) const {
  std::vector<float> numbers;
  for (const std::string_view piece : SplitNonEmpty(Get(column).value_or(""), separator)) {
    numbers.push_back(Demand(TryParseFloat(piece), column, "a list of numbers"));
  }
  return numbers;
}

void TableRow::Refuse(Column column, std::string_view expected) const {
  const MaybeText cell = Get(column);
  // Tells an empty cell, shown as a pair of quotes, from an absent one, shown as the word nothing.
  const std::string found = cell ? Format("\"{0}\"", cell) : "nothing";
  // For example: table_article row 7: Score must be an integer but holds "abc".
  throw ParseError(Format("{0}: {1} must be {2} but holds {3}", Describe(), column, expected, found));
}

// Without a row, the message made by the constructor takes the place of table and id; a
// default-constructed handle has an empty one.
std::string TableRow::Describe() const { return row < 0 ? missing : Format("{0} row {1}", table->Name(), IdText()); }

}  // namespace fern
