#pragma once

#include <map>
#include <optional>
#include <vector>

#include "base/object.h"

namespace fern {

// The star levels of the miracles: each rule is a run of rows of table_article_levelup, the row at index k being star
// level k, each with the experience that fills it and what a reap at that level gives.
class IStarLevelUpRelation {
 public:
  virtual ~IStarLevelUpRelation() = default;

  // The rule's rows in ascending order; empty, with an error, for an unknown rule.
  virtual std::vector<int> GetRulesTableID(int ruleId) const = 0;
  // The row of one star level, or -1.
  virtual int GetRuleTableID(int ruleId, int starLevel) const = 0;
  // The star level that an amount of experience reaches; the fraction of the next level, and the experience into it.
  virtual int EmpiricalToLevel(int ruleId, int empirical) const = 0;
  virtual int EmpiricalToLevel(int ruleId, int empirical, float& remainderLevel) const = 0;
  virtual int EmpiricalToLevel(int ruleId, int empirical, float& remainderLevel, int& remainderEmpirical) const = 0;
};

class StarLevelUpRelation : public Object, public IStarLevelUpRelation {
 public:
  void CacheConfig();

  std::vector<int> GetRulesTableID(int ruleId) const override;
  int GetRuleTableID(int ruleId, int starLevel) const override;
  int EmpiricalToLevel(int ruleId, int empirical) const override;
  int EmpiricalToLevel(int ruleId, int empirical, float& remainderLevel) const override;
  int EmpiricalToLevel(int ruleId, int empirical, float& remainderLevel, int& remainderEmpirical) const override;

 private:
  const std::vector<int>* Rule(int ruleId) const;

  std::map<int, std::vector<int>> relations;  // rule → its rows, ascending
};

}  // namespace fern
