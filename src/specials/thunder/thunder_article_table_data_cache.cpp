/*
 * Parses rows of table_weather_thunder on first request and keeps them by ID for as long as the
 * cache lives.
 */
#include "specials/thunder/thunder_article_table_data_cache.h"

#include "config/table_row.h"

namespace fern {

ThunderArticleTableData::ThunderArticleTableData(int thunderId) : ThunderID(thunderId) {
  const TableRow row("table_weather_thunder", thunderId);
  Name = row.Text("Name");
  Describe = row.Text("Describe");
  Level = row.Int("Level");
  SurvivalTime = row.Float("SurvivalTime");
  Range = row.Int("Range");
  ActivateTime = row.Float("ActivateTime");
  PeriodTime = row.Float("PeriodTime");
  AIConfig = row.Text("AIConfig");
  CommonImage = row.Text("CommonImage");
  PreviewImage = row.Text("PreviewImage");
  ActivateImage = row.Text("ActivateEffect");
  ActivateSound = row.Text("ActivateSound");
  // Equal bounds leave no spread: a SurvivalTime of 30 gives a minimum and a maximum of 30.
  survialData.SurvivalTimeMin = SurvivalTime;
  survialData.SurvivalTimeMax = SurvivalTime;
}

const ThunderArticleTableData& ThunderArticleTableDataCache::GetThunderArticleTableData(int tableID) {
  if (const auto cached = tableDic.find(tableID); cached != tableDic.end()) return cached->second;
  // Callers may hold the reference: an unordered_map doesn't move its elements when it grows, and
  // nothing here erases one.
  return tableDic.emplace(tableID, ThunderArticleTableData(tableID)).first->second;
}

}  // namespace fern
