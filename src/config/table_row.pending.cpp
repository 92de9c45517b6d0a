/*
 * Gives zero, an empty text or an empty list from the readers defined here; even the strict ones
 * do not throw.
 */
#include "config/table_row.h"

namespace fern {

// Leaves row at -1, so the handle converts to false.
TableRow::TableRow(std::string_view, RowId) {}

std::vector<TableRow> TableRow::All(std::string_view) { return {}; }

std::string_view TableRow::IdText() const { return {}; }

int TableRow::Id() const { return 0; }

std::string TableRow::Text(Column) const { return {}; }

int TableRow::Int(Column) const { return 0; }

int64_t TableRow::Long(Column) const { return 0; }

int TableRow::Int(Column, int) const { return 0; }

}  // namespace fern
