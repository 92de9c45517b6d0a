#pragma once

#include "base/object.h"
#include "base/ordered_map.h"

namespace fern {

// The steps of each felling rule, by rule id and step number.
class ITableLopCache {
 public:
  virtual ~ITableLopCache() = default;
  // The step's row of table_article_lop, or -1.
  virtual int GetLopTableID(int ruleID, int times) = 0;
  // The highest step number of the rule, or -1.
  virtual int GetLopRuleMaxTimes(int ruleID) = 0;
};

class LopTableDataCache : public Object, public ITableLopCache {
 public:
  struct LopItem {
    int TableID = -1;
  };
  struct LopRule {
    OrderedMap<int, LopItem> Data;  // by step number
    int MaxTimes = -1;
  };

  void CacheConfig();
  int GetLopTableID(int ruleID, int times) override;
  int GetLopRuleMaxTimes(int ruleID) override;

 private:
  void CacheItem(int tableID, int ruleID, int times);
  void CacheMaxTimes();

  OrderedMap<int, LopRule> data;
};

}  // namespace fern
