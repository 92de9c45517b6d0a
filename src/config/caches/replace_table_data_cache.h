#pragma once

#include <string_view>
#include <unordered_map>

#include "base/object.h"

namespace fern {

// Says which row of "table_article_replace" an article follows in a level.
class ITableReplaceCache {
 public:
  virtual ~ITableReplaceCache() = default;
  virtual bool HasDataInLevel(int articleId, int levelId) const = 0;
  // -1 for an article without rules; the smallest int when none of its rules fits the level.
  virtual int GetReplaceTableIDByLevel(int articleId, int levelId) const = 0;
};

// One article's replacement rules, by level.
class ReplaceData {
 public:
  // False when the level has a rule already, which then stays.
  bool Add(int levelId, int rowId) { return data.emplace(levelId, rowId).second; }
  bool Has(int levelId) const { return data.contains(levelId) || data.contains(kEveryLevel); }
  int Get(int levelId) const;

 private:
  static constexpr int kEveryLevel = -1;

  std::unordered_map<int, int> data;
};

// The replacement rules of all articles.
class ReplaceTableDataCache : public Object, public ITableReplaceCache {
 public:
  void CacheConfig();

  bool HasDataInLevel(int articleId, int levelId) const override;
  int GetReplaceTableIDByLevel(int articleId, int levelId) const override;

 private:
  void CacheItem(std::string_view rowId);

  std::unordered_map<int, ReplaceData> data;  // by article
};

}  // namespace fern
