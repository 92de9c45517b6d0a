/*
 * Keeps nothing on loading and gives an absent text for a cell.
 */
#include "config/table_datas.h"

namespace fern {

void TableDatas::LoadCsv(std::string_view, std::string_view) {}

MaybeText TableDatas::GetData(std::string_view, RowId, Field) { return {}; }

}  // namespace fern
