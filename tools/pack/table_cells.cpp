/*
 * Answers questions about the cells of gathered tables, and reports faults in their rows at the
 * place where they were written.
 */
#include "pack/table_cells.h"

#include "pack/pack_context.h"

namespace fern::pack {
namespace {

const TableSource::Value* Place(const TableSource::Row& row) {
  for (const auto& [position, value] : row) {
    if (value.file) return &value;
  }
  return nullptr;
}

}  // namespace

std::string CellText(const TableSource& table, const TableSource::Row& row, std::string_view column) {
  int position = 0;
  for (const auto& [name, declared] : table.columns) {
    if (name == column) {
      // Rows are keyed by column position, hence the counting. A cell written as "" is found here,
      // so it hides the default.
      if (const TableSource::Value* own = row.Find(position)) return own->text;
      return declared.fallback.text;
    }
    ++position;
  }
  return {};
}

bool HasRow(const Tables& tables, std::string_view table, std::string_view id) {
  const auto found = tables.find(table);
  return found != tables.end() && found->second.rows.Contains(std::string(id));
}

void Refuse(PackContext& context, const TableSource::Row& row, const std::string& message) {
  // A row whose values came from no file is reported without a place.
  if (const TableSource::Value* place = Place(row))
    context.Error(*place->file, place->line, message);
  else
    context.Error(message);
}

}  // namespace fern::pack
