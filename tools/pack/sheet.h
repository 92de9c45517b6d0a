#pragma once

#include <string>
#include <vector>

#include "base/text.h"
#include "pack/pack_context.h"

namespace fern::pack {

// One line of a hand-written CSV file. A blank cell is absent; one written as "" is the empty text.
struct SheetLine {
  // Absent also beyond the end of the line.
  MaybeText At(size_t position) const { return position < cells.size() ? MaybeText(cells[position]) : std::nullopt; }

  int number = 0;
  std::vector<OptionalText> cells;
};

// The lines of a file without its comments and blank lines, and without the blanks round each cell.
std::vector<SheetLine> ReadSheet(PackContext& context, const SourceFile& file);

// Appends a cell in the form that the game reads, and then the comma or the line feed that ends it.
void AppendCell(std::string& csv, std::string_view cell, bool last);

// Where a table lies in the data folder.
std::string PackedTablePath(std::string_view table);
// Where its defaults lie, for tests that add rows.
std::string TableDefaultsPath(std::string_view table);
// The lines of a table that an earlier step has packed, its header first.
std::vector<std::vector<std::string>> ReadPackedTable(std::string_view table);

}  // namespace fern::pack
