/*
 * Groups the star level rows by rule and turns an amount of experience into a star level.
 * CacheConfig must run first, since the look-ups read only the map it fills; an unknown rule is
 * logged and gives no rows.
 */
#include "articles/miracle/star_level_up_relation.h"

#include <algorithm>

#include "base/parse.h"
#include "config/table_datas.h"
#include "config/table_row.h"
#include "core/logger.h"

namespace fern {

void StarLevelUpRelation::CacheConfig() {
  // Filling the cache again would otherwise list each row twice.
  relations.clear();
  for (const std::string& idText : TableDatas::GetArticleLevelUpIDs()) {
    try {
      const int id = ParseInt(idText);
      relations[TableRow("table_article_levelup", id).Int("StraUpRule")].push_back(id);
    } catch (const std::exception&) {
      Logger::LogError("缓存链与mergeID时出现异常：mergeID：", idText);
    }
  }
  // GetRuleTableID uses the star level as an index, so row ids must rise with the level, starting
  // at star 0.
  for (auto& [rule, rows] : relations) std::ranges::sort(rows);
}

const std::vector<int>* StarLevelUpRelation::Rule(int ruleId) const {
  const auto found = relations.find(ruleId);
  // The pointer leads into the map and does not outlive the next CacheConfig.
  return found == relations.end() ? nullptr : &found->second;
}

std::vector<int> StarLevelUpRelation::GetRulesTableID(int ruleId) const {
  if (const std::vector<int>* rows = Rule(ruleId)) return *rows;
  Logger::LogError("星升级，没有对应的规则id：", ruleId);
  return {};
}

int StarLevelUpRelation::GetRuleTableID(int ruleId, int starLevel) const {
  const std::vector<int>* rows = Rule(ruleId);
  if (!rows || starLevel < 0 || starLevel >= static_cast<int>(rows->size())) {
    Logger::LogError("星升级，没有对应的规则id：", ruleId, "  星等级：", starLevel);
    return -1;
  }
  return (*rows)[starLevel];
}

int StarLevelUpRelation::EmpiricalToLevel(int ruleId, int empirical) const {
  float remainderLevel = 0;
  int remainderEmpirical = 0;
  return EmpiricalToLevel(ruleId, empirical, remainderLevel, remainderEmpirical);
}

int StarLevelUpRelation::EmpiricalToLevel(int ruleId, int empirical, float& remainderLevel) const {
  int remainderEmpirical = 0;
  return EmpiricalToLevel(ruleId, empirical, remainderLevel, remainderEmpirical);
}

// Each row's experience fills its level; the experience left over goes on to the next. Past the last row the level
// stays at the last, and the fraction keeps what the caller gave.
int StarLevelUpRelation::EmpiricalToLevel(int ruleId, int empirical, float& remainderLevel,
                                          int& remainderEmpirical) const {
  // With rows 0, 1 and 2 needing 10, 20 and 30, an experience of 25 fills row 0 and leaves 15 of
  // 20, which is level 1 and the fraction 0.75. A rule without rows gives level 0.
  int level = 0;
  int left = empirical;
  for (const int id : GetRulesTableID(ruleId)) {
    const TableRow row("table_article_levelup", id);
    level = row.Int("StraNum");
    const int need = row.Int("StarUpExp");
    // Exactly the needed amount moves on to the next row with fraction 0. For experience of zero
    // or more, a row that needs 0 is passed over, so the division never meets it.
    if (left < need) {
      remainderLevel = static_cast<float>(left) / static_cast<float>(need);
      break;
    }
    left -= need;
  }
  remainderEmpirical = left;
  return level;
}

}  // namespace fern
