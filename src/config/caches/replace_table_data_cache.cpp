/*
 * Indexes the replacement rules by article and then by level, so that a question takes a few hash
 * lookups instead of a walk through the table. CacheConfig empties and refills the index row by
 * row; the queries only read it.
 */
#include "config/caches/replace_table_data_cache.h"

#include <limits>

#include "base/errors.h"
#include "config/table_datas.h"
#include "config/table_row.h"
#include "core/logger.h"
#include "platform/app/log.h"

namespace fern {

// Tries the level's own rule before the one for every level: with rules 3 -> 10 and -1 -> 20,
// level 3 gives 10 and level 4 gives 20.
int ReplaceData::Get(int levelId) const {
  for (const int level : {levelId, kEveryLevel}) {
    if (const auto rule = data.find(level); rule != data.end()) return rule->second;
  }
  Logger::LogError("道具替换没找到相关关卡规则");
  return std::numeric_limits<int>::min();
}

void ReplaceTableDataCache::CacheConfig() {
  data.clear();
  for (const std::string& rowId : TableDatas::GetArticleReplaceIDs()) {
    // Caught for each row, so that a bad row is logged and the rows after it still load.
    try {
      CacheItem(rowId);
    } catch (const ParseError& error) {
      platform::Log::Error(error.what());
    }
  }
}

void ReplaceTableDataCache::CacheItem(std::string_view rowId) {
  const TableRow row("table_article_replace", rowId);
  // Both values are read before data[...] creates the article's entry. If one of them throws, no
  // article without rules is left behind, which would answer with the smallest int instead of -1.
  const int id = row.Id();
  const int level = row.Int("Position");
  if (!data[row.Int("ArticleId")].Add(level, id))
    row.Refuse("Position", "a level that no other rule of the article has");
}

bool ReplaceTableDataCache::HasDataInLevel(int articleId, int levelId) const {
  const auto rules = data.find(articleId);
  return rules != data.end() && rules->second.Has(levelId);
}

int ReplaceTableDataCache::GetReplaceTableIDByLevel(int articleId, int levelId) const {
  const auto rules = data.find(articleId);
  if (rules != data.end()) return rules->second.Get(levelId);
  Logger::LogError(Logger::StrConcat("道具替换没找到缓存好的道具数据，ArticleID:", articleId));
  return -1;
}

}  // namespace fern
