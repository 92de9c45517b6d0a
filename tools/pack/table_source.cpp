/*
 * Gathers one table from several files and writes it as a single CSV. AddDefaults declares
 * columns, and AddRows matches each file's header to them and stores only the cells that are
 * written. Every value passes through Assign, which settles what happens when two files fill the
 * same cell. Pack then fills the gaps with the defaults. Rows refer to columns by position, so
 * columns may be added at the end but never moved or removed.
 */
#include "pack/table_source.h"

#include <algorithm>

#include "base/errors.h"
#include "base/format.h"
#include "base/lists.h"
#include "base/ordered_set.h"
#include "base/parse.h"

namespace fern::pack {

void TableSource::AddDefaults(PackContext& context, const SourceFile& file) {
  // From now on a header may name only declared columns. Without any defaults file, the headers
  // themselves create the columns.
  columnsDeclared = true;
  for (const SheetLine& line : ReadSheet(context, file)) {
    try {
      if (!line.At(0) || line.cells.size() > 3) throw ParseError("expected column,default or column,default,kind");
      Column& column = columns.GetOrAdd(*line.cells[0]);
      // The default comes first because it also suggests a kind, which a written kind then
      // replaces.
      SetDefault(column, {OrEmpty(line.At(1)), &file, line.number});
      if (line.At(2)) SetKind(column, *line.At(2));
    } catch (const ParseError& error) {
      context.Error(file, line.number, error.what());
    }
  }
}

void TableSource::AddRows(PackContext& context, const SourceFile& file) {
  std::vector<int> positions;
  OrderedSet<std::string> ids;
  for (const SheetLine& line : ReadSheet(context, file)) {
    try {
      // Empty only until the header is read, since a header gives at least the entry for the id.
      if (positions.empty()) {
        positions = ReadHeader(line);
        continue;
      }
      if (IsNullOrEmpty(line.At(0))) throw ParseError("the row has no id");
      // This set is new for each file: the same id in another file adds to the row or overrides
      // its cells.
      if (!ids.Add(*line.cells[0])) throw ParseError(Format("row {0} stands twice in this file", line.At(0)));
      ReadRow(file, line, positions);
    } catch (const ParseError& error) {
      context.Error(file, line.number, error.what());
      // Without a header no cell can be matched to a column, so the rest of the file is skipped.
      if (positions.empty()) return;
    }
  }
}

std::vector<int> TableSource::ReadHeader(const SheetLine& header) {
  // A number in the first cell means that the file begins with a row instead of a header.
  if (TryParseLong(header.At(0))) throw ParseError("the first line must name the columns");
  // The id is no column, and its -1 keeps cells and positions in step. If the columns are name and
  // price, the header "id,price,name" gives -1, 1, 0.
  std::vector<int> positions = {-1};
  for (size_t i = 1; i < header.cells.size(); ++i) {
    const std::string name = OrEmpty(header.At(i));
    if (name.empty()) throw ParseError("a column has no name");
    if (columnsDeclared && !columns.Contains(name))
      throw ParseError(Format("no defaults file declares the column {0}", name));
    columns.GetOrAdd(name);
    if (Contains(positions, PositionOf(name))) throw ParseError(Format("the column {0} stands twice", name));
    positions.push_back(PositionOf(name));
  }
  return positions;
}

void TableSource::ReadRow(const SourceFile& file, const SheetLine& line, const std::vector<int>& positions) {
  if (line.cells.size() > positions.size()) throw ParseError("the row has more cells than the header has columns");
  const std::string& id = *line.cells[0];
  // "@default" and "@kind" describe the columns and never become rows. Any other id makes a row,
  // even when all its cells are blank.
  Row* row = id == "@default" || id == "@kind" ? nullptr : &rows.GetOrAdd(id);
  for (size_t i = 1; i < line.cells.size(); ++i) {
    // A blank cell leaves the default, or what another file gave, in place.
    if (!line.cells[i]) continue;
    const Value value = {*line.cells[i], &file, line.number};
    Column& column = columns.begin()[positions[i]].second;
    if (row) {
      Assign(row->GetOrAdd(positions[i]), value);
    } else if (id == "@default") {
      SetDefault(column, value);
    } else {
      SetKind(column, value.text);
    }
  }
}

void TableSource::SetDefault(Column& column, const Value& value) {
  Assign(column.fallback, value);
  if (!column.kindDeclared) column.kind = ColumnKind::OfDefault(value.text);
}

void TableSource::SetKind(Column& column, std::string_view kind) {
  const ColumnKind parsed = ColumnKind::Parse(kind);
  // Declaring the same kind again is allowed.
  if (column.kindDeclared && column.kind != parsed)
    throw ParseError(Format("the column is already {0}", column.kind.Describe()));
  column.kind = parsed;
  column.kindDeclared = true;
}

void TableSource::Assign(Value& kept, const Value& given) {
  // Within one layer, files may repeat a text but not disagree. Between layers the value given
  // later wins, so the order of the calls matters.
  if (kept.file && kept.file->layer == given.file->layer && kept.text != given.text) {
    throw ParseError(
        Format("\"{0}\" contradicts \"{1}\" at {2}:{3}", given.text, kept.text, kept.file->name, kept.line));
  }
  kept = given;
}

// A name that is not there gives the number of columns, so callers add the column first.
int TableSource::PositionOf(std::string_view column) const {
  return std::ranges::find(columns, column, [](const auto& entry) -> std::string_view { return entry.first; }) -
         columns.begin();
}

std::string TableSource::Pack() const {
  std::vector<std::pair<int64_t, std::string_view>> order;
  bool numbered = true;
  for (const auto& [id, row] : rows) {
    const std::optional<int64_t> number = TryParseLong(id);
    numbered &= number.has_value();
    order.emplace_back(number.value_or(0), id);
  }
  // Ids that are all numbers are sorted by value, 9 before 10. A single id that is no number
  // leaves all rows in the order in which they were gathered.
  if (numbered) std::ranges::sort(order);

  std::string csv = PackHeader();
  for (const auto& [number, id] : order) PackRow(csv, id, rows.At(id));
  return csv;
}

std::string TableSource::PackDefaults() const {
  std::string csv = PackHeader();
  PackRow(csv, "@default", {});
  return csv;
}

std::string TableSource::PackHeader() const {
  std::string csv;
  size_t left = columns.Count();
  AppendCell(csv, "id", left == 0);
  for (const auto& [name, column] : columns) AppendCell(csv, name, --left == 0);
  return csv;
}

void TableSource::PackRow(std::string& csv, std::string_view id, const Row& row) const {
  std::vector<const Value*> cells;
  for (const auto& [name, column] : columns) cells.push_back(&column.fallback);
  // The row's own values replace the defaults at their positions; the pointers avoid copying
  // either.
  for (const auto& [position, value] : row) cells[position] = &value;
  size_t left = cells.size();
  // In a table with no columns, the id itself ends the line.
  AppendCell(csv, id, left == 0);
  for (const Value* cell : cells) AppendCell(csv, cell->text, --left == 0);
}

}  // namespace fern::pack
