/*
 * Groups the rows of table_article_lop by rule and step number, then works out the highest step of
 * each rule. The lookups read only this cache, so CacheConfig has to run before they can find
 * anything.
 */
#include "articles/felling/lop_table_data_cache.h"

#include <algorithm>

#include "config/table_row.h"
#include "core/logger.h"

namespace fern {

void LopTableDataCache::CacheConfig() {
  data.Clear();
  for (const TableRow& row : TableRow::All("table_article_lop")) {
    CacheItem(row.Id(), row.Int("LopRuleID"), row.Int("LopTimes"));
  }
  // Waits until all rows are in, as a rule's steps may come in any order.
  CacheMaxTimes();
}

void LopTableDataCache::CacheItem(int tableID, int ruleID, int times) {
  if (!data.Contains(ruleID)) data.Set(ruleID, LopRule{});
  LopRule& rule = data.At(ruleID);
  if (rule.Data.Contains(times)) Logger::LogError("砍伐表填写错误,同id下重复的次数");
  rule.Data.Set(times, LopItem{tableID});
}

void LopTableDataCache::CacheMaxTimes() {
  for (const int ruleID : data.Keys()) {
    LopRule& rule = data.At(ruleID);
    // Starts below real steps: steps 1, 2 and 5 give 5, not their count.
    rule.MaxTimes = -1;
    for (const auto& [times, item] : rule.Data) rule.MaxTimes = std::max(rule.MaxTimes, times);
    if (rule.MaxTimes == -1) Logger::LogError("砍伐规则表填错了，最大次数有误");
  }
}

int LopTableDataCache::GetLopTableID(int ruleID, int times) {
  if (data.Contains(ruleID)) {
    const LopRule& rule = data.At(ruleID);
    if (rule.Data.Contains(times)) return rule.Data.At(times).TableID;
  }
  Logger::LogError("没获取到缓存好的数据，ruleID:", ruleID, "  times:", times);
  return -1;
}

int LopTableDataCache::GetLopRuleMaxTimes(int ruleID) { return data.Contains(ruleID) ? data.At(ruleID).MaxTimes : -1; }

}  // namespace fern
