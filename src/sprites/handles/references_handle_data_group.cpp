/*
 * Turns a condition table into one mask of blocking states for each handle, and answers a question
 * with a single bitwise test. StateBits hands out the bits while the tables are read, and tables
 * that share one agree on what each bit means. Masks can be compared only if they come from the
 * same StateBits.
 */
#include "sprites/handles/references_handle_data_group.h"

#include <algorithm>

#include "base/errors.h"
#include "base/format.h"
#include "base/lists.h"
#include "base/parse.h"
#include "config/table_datas.h"
#include "config/table_row.h"

namespace fern {
namespace {

constexpr std::string_view kNameColumn = "StatusName";
constexpr std::string_view kCommentColumn = "Remark";

}  // namespace

uint64_t StateBits::Add(std::string_view state) {
  if (const uint64_t* known = bits.Find(state)) return *known;
  // Tested before the shift: the 64th state takes the top bit, and shifting a 64-bit value by 64
  // is undefined.
  if (bits.Count() == 64)
    throw Error(Format("the condition tables name more than 64 states; {0} is one too many", state));
  return bits.Add(std::string(state), uint64_t{1} << bits.Count());
}

uint64_t StateBits::Of(std::string_view state) const { return bits.GetOr(state); }

ReferencesHandleDataGroup::ReferencesHandleDataGroup(std::string_view tableName, StateBits& states) {
  const std::vector<MaybeText> columns = TableDatas::GetFields(tableName);
  for (const TableRow& row : TableRow::All(tableName)) {
    uint64_t blocking = 0;
    for (const MaybeText& column : columns) {
      // The row's id may well be 0.
      if (!column || *column == kNameColumn || *column == kCommentColumn || column == columns.front()) continue;
      // A state gets its bit at the first 0 in its column. If the first row read has A 0, B 1 and
      // C 0, then A gets 1, C gets 2, B gets none yet, and the mask is 3.
      if (TryParseInt(row.Get(*column)) == 0) blocking |= states.Add(*column);
    }
    std::string name(row.Text(kNameColumn));
    const auto named = std::ranges::find(standardDataDic, name, &std::pair<std::string, uint64_t>::first);
    if (named == standardDataDic.end()) {
      standardDataDic.emplace_back(std::move(name), blocking);
    } else {
      // A handle named in two rows keeps its first place, but the later row's mask replaces the
      // earlier one.
      named->second = blocking;
    }
  }
}

bool ReferencesHandleDataGroup::Allows(std::string_view handleName, uint64_t heldStates) const {
  for (const auto& [name, blocking] : standardDataDic) {
    // One common bit is enough to forbid: blocking 6 and held 2 share 2, so the answer is false.
    if (name == handleName) return (blocking & heldStates) == 0;
  }
  return true;
}

}  // namespace fern
