#include "sprites/handles/references_handle_data_group.h"

#include <algorithm>

#include "base/lists.h"
#include "base/parse.h"
#include "config/table_datas.h"
#include "config/table_row.h"

namespace fern {
namespace {

constexpr std::string_view kNameColumn = "StatusName";
constexpr std::string_view kCommentColumn = "Remark";

}  // namespace

ReferencesHandleDataGroup::ReferencesHandleDataGroup(std::string_view tableName) {
  const std::vector<MaybeText> columns = TableDatas::GetFields(tableName);
  for (const TableRow& row : TableRow::All(tableName)) {
    HandleData blocking;
    for (const MaybeText& column : columns) {
      // The row's id may well be 0.
      if (!column || *column == kNameColumn || *column == kCommentColumn || column == columns.front()) continue;
      if (TryParseInt(row.Get(*column)) == 0) blocking.emplace_back(*column);
    }
    standardDataDic.Set(row.Text(kNameColumn), std::move(blocking));
  }
}

bool ReferencesHandleDataGroup::Allows(std::string_view handleName, std::span<const std::string> heldStates) const {
  const HandleData* blocking = standardDataDic.Find(handleName);
  return !blocking ||
         std::ranges::none_of(heldStates, [blocking](const std::string& state) { return Contains(*blocking, state); });
}

}  // namespace fern
