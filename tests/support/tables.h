#pragma once

#include <string_view>

#include "base/format.h"
#include "config/row_id.h"

// The configuration tables, for tests that do not start the whole game.
namespace fern {

// Loads the packed tables and starts the texts, in English. Calling it again does nothing.
void LoadTables();

// Adds rows or changes some cells of existing ones; a new row's other cells take the table's defaults. The text is a
// header and rows, without blanks round the cells: "id,Score\n900,5".
void SetRows(std::string_view table, std::string_view csv);
void SetCell(std::string_view table, RowId id, std::string_view column, const FormatArgument& value);

// Loads the packed configuration files too, and builds and publishes the table caches, as the end of loading does.
// Call it after the last change to the tables.
void LoadTableCaches();

}  // namespace fern
