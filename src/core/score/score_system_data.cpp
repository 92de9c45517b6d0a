/*
 * Reads the level table into shared row objects and hands out the rows of one map. The whole table
 * is loaded in the constructor, so later lookups only filter what is in memory.
 */
#include "core/score/score_system_data.h"

#include "base/format.h"
#include "config/table_row.h"

namespace fern {
namespace {

constexpr int kMostAwards = 5;
constexpr int kNoMoreAwards = -1;

}  // namespace

ScoreSystem_TableData::ScoreSystem_TableData(const TableRow& row)
    : id(row.IdText()),
      levelID(row.Int("LevelID", 0)),
      level(row.Int("HomeLevel", 0)),
      score_min(row.Int("SocreMin", 0)),
      score_max(row.Int("Score", 0)),
      physical(row.Int("Physical", 0)),
      activityPhysical(row.Int("ActivityPhysical", 0)),
      orderFormCD(row.Int("OrderCD", 0)) {
  for (int i = 1; i <= kMostAwards; ++i) {
    // -1 ends the list, so a designer leaves the slots after the last award at -1.
    const int type = row.Int(Format("TaskAward{0}", i), 0);
    // Only -1 ends the list; a type of 0 is still stored as an award. With types 3, 4, -1 the row
    // gets two awards, and slots 4 and 5 are not read.
    if (type == kNoMoreAwards) break;
    awardList.push_back({type, row.Int(Format("ArticleID{0}", i), 0), row.Int(Format("TaskAwardPara{0}", i), 0)});
  }
}

ScoreSystem_Data::ScoreSystem_Data() {
  for (const TableRow& row : TableRow::All(TABLENAME)) rows.push_back(Make<ScoreSystem_TableData>(row));
}

std::vector<Ptr<ScoreSystem_TableData>> ScoreSystem_Data::RowsOf(int levelID) const {
  // Copies the pointers, not the rows, so callers share the row objects. Erasing keeps the order
  // that GetLevelByScore depends on.
  std::vector<Ptr<ScoreSystem_TableData>> ofMap = rows;
  std::erase_if(ofMap, [levelID](const Ptr<ScoreSystem_TableData>& row) { return row->levelID != levelID; });
  return ofMap;
}

}  // namespace fern
