#pragma once

#include <map>
#include <string>
#include <string_view>

#include "pack/table_source.h"

namespace fern::pack {

class PackContext;

using Tables = std::map<std::string, TableSource, std::less<>>;

// A cell as the game reads it: the row's own text, or the column's default; empty when the column is not declared.
std::string CellText(const TableSource& table, const TableSource::Row& row, std::string_view column);

// Whether a table has a row of that id.
bool HasRow(const Tables& tables, std::string_view table, std::string_view id);

// Reports a fault at the row's first line that came from a file.
void Refuse(PackContext& context, const TableSource::Row& row, const std::string& message);

}  // namespace fern::pack
