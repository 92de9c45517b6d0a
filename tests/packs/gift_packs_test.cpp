/*
 * Checks how gift pack rules qualify a player and how a pack is drawn from weighted pools. The
 * first two tests write small rule and pool lists straight into the logic object of a fresh store,
 * then ask for a verdict or a draw; the last loads the real tables and lets the logic fill those
 * lists itself. With no game running the population stays 0, so the population range given to a
 * rule or pool decides whether it applies.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "ads_analytics/bi_user_rank.h"
#include "core/time/time_helper.h"
#include "packs/gift_pack_logic.h"
#include "packs/system_shop_gift_pack.h"
#include "packs/system_shop_proxy.h"
#include "tests/support/tables.h"

namespace fern {
namespace {

using Type = GiftPack_TriggerLogicData::ConditionType;
using Rule = GiftPack_TriggerLogicData;
using Pool = GiftPack_RandomLogicData;

// Without a game the population is 0 and the homeland has no infected cell.
Rule RuleOf(int min, int max, std::vector<Rule::ConditionConfig> conditions) {
  Rule rule;
  rule.populationMin = min;
  rule.populationMax = max;
  rule.ConditionConfigList = std::move(conditions);
  return rule;
}

// The default range of 0 to 100 takes in the test population of 0, so a pool applies unless a case
// narrows it.
Pool PoolOf(int layer, std::vector<Pool::WightConfig> entries, int min = 0, int max = 100) {
  Pool pool;
  pool.populationMin = min;
  pool.populationMax = max;
  pool.layerID = layer;
  pool.WeightConfigList = std::move(entries);
  // The sum must match the entries, since the draw works from it: weights 60, 30 and 10 give 100.
  for (const Pool::WightConfig& entry : pool.WeightConfigList) pool.weightSum += entry.weight;
  return pool;
}

TEST(GiftPackRules, APlayerQualifiesWhenEveryConditionOfAnApplyingRuleHolds) {
  SystemShopProxy store;
  GiftPack_Logic& logic = store.systemShop_GiftPack->Logic();
  const int64_t now = TimeHelper::GetTimeStamp(false);
  // The extra ten seconds put the start just beyond two full days, so a condition of 2 days holds
  // and one of 3 does not.
  store.Data().GiftPackData->CycleStartTimeStamp = now - 2 * 86400 - 10;  // the cycle began two days ago
  const struct {
    const char* what;
    std::vector<Rule> rules;
    bool qualifies;
  } cases[] = {
      {"no rules at all", {}, true},
      {"a rule without conditions", {RuleOf(0, 10, {})}, false},
      {"a condition of another type", {RuleOf(0, 10, {{static_cast<Type>(0), 0, 0}})}, false},
      {"two days since the cycle began", {RuleOf(0, 10, {{Type::TYPE_4, 2, 0}})}, true},
      {"three days", {RuleOf(0, 10, {{Type::TYPE_4, 3, 0}})}, false},
      {"the population at the range's ends", {RuleOf(0, 0, {{Type::TYPE_1, 0, 0}})}, true},
      {"outside the range", {RuleOf(1, 10, {{Type::TYPE_1, 0, 0}})}, false},
      {"grown by at most 5 since a start of 0", {RuleOf(0, 10, {{Type::TYPE_3, 5, 0}})}, true},
      {"one of two conditions fails", {RuleOf(0, 10, {{Type::TYPE_4, 1, 0}, {Type::TYPE_4, 3, 0}})}, false},
      {"a later rule passes", {RuleOf(0, 10, {{Type::TYPE_4, 3, 0}}), RuleOf(0, 10, {{Type::TYPE_4, 1, 0}})}, true},
  };
  for (const auto& [what, rules, qualifies] : cases) {
    logic.TriggerDataList() = rules;
    EXPECT_EQ(logic.Trigger(0), qualifies) << what;
  }
  // The argument is the population at the start: from -6 to 0 is a growth of 6, one more than the
  // 5 allowed.
  logic.TriggerDataList() = {RuleOf(0, 10, {{Type::TYPE_3, 5, 0}})};
  EXPECT_FALSE(logic.Trigger(-6)) << "grown by 6 since a start of -6";
}

TEST(GiftPackRules, TheDrawNeverGivesTheAvoidedPackAndKeepsTheOthersWeights) {
  SystemShopProxy store;
  GiftPack_Logic& logic = store.systemShop_GiftPack->Logic();
  // The rank lives in a singleton that outlasts the store, so it is set here for the draw to use
  // layer 0.
  BIUserRank::GetInstance().rank = 0;
  logic.GiftDataList() = {PoolOf(0, {{131, 60}, {132, 30}, {133, 10}}), PoolOf(11, {{140, 1}})};
  std::map<int, int> drawn;
  // Without pack 131 the weights left are 30 and 10 of 40, hence 0.75 and 0.25. Over 3000 draws
  // the standard deviation is about 0.008, so a tolerance of 0.05 leaves ample room for chance.
  for (int n = 0; n < 3000; ++n) ++drawn[logic.GetRandomSystemShopID(131)];
  // Looked up with count, because indexing the map would insert the missing pack.
  EXPECT_EQ(drawn.count(131), 0u);
  EXPECT_EQ(drawn.count(140), 0u) << "another layer's pool";
  EXPECT_NEAR(drawn[132] / 3000.0, 0.75, 0.05);
  EXPECT_NEAR(drawn[133] / 3000.0, 0.25, 0.05);
  std::set<int> any;
  // No pack has id 0, so nothing is avoided. Even the pack of weight 10 is missed by 300 draws
  // with a chance of only 0.9 to the power 300.
  for (int n = 0; n < 300; ++n) any.insert(logic.GetRandomSystemShopID(0));
  EXPECT_EQ(any, (std::set<int>{131, 132, 133}));

  logic.GiftDataList() = {PoolOf(0, {{131, 60}})};
  EXPECT_EQ(logic.GetRandomSystemShopID(131), 0) << "a pool of only the avoided pack takes no part";
  logic.GiftDataList() = {PoolOf(0, {{131, 5}}, 1, 10)};
  EXPECT_EQ(logic.GetRandomSystemShopID(0), 0) << "a population outside every pool";
  logic.GiftDataList() = {PoolOf(0, {{131, 5}}), PoolOf(0, {{132, 5}})};
  EXPECT_EQ(logic.GetRandomSystemShopID(0), 132) << "the later pool's draw";
  // An avoided pack twice in a pool is taken off the sum once, so a high draw runs past the end: it falls back to the
  // first pack that is not avoided, never to the avoided one.
  logic.GiftDataList() = {PoolOf(0, {{131, 10}, {131, 10}, {132, 1}})};
  // The sum is 21 - 10 = 11 while pack 132 weighs 1, so most draws take the fallback.
  for (int n = 0; n < 50; ++n) EXPECT_EQ(logic.GetRandomSystemShopID(131), 132);
}

TEST(GiftPackRules, TheTablesAreReadInColumnOrderUntilTheirEnd) {
  LoadTables();
  SystemShopProxy store;
  GiftPack_Logic& logic = store.systemShop_GiftPack->Logic();
  logic.Init();
  ASSERT_FALSE(logic.TriggerDataList().empty());
  for (const Rule& rule : logic.TriggerDataList()) {
    EXPECT_LE(rule.ConditionConfigList.size(), 3u);
    for (const Rule::ConditionConfig& condition : rule.ConditionConfigList)
      EXPECT_NE(static_cast<int>(condition.type), -1);
  }
  // Stops the test here if the list is empty, as front() below needs an element.
  ASSERT_FALSE(logic.GiftDataList().empty());
  const Pool& first = logic.GiftDataList().front();
  EXPECT_EQ(first.layerID, 0);
  EXPECT_EQ(first.WeightConfigList.size(), 3u) << "shop -1 ends the pool";
  EXPECT_EQ(first.weightSum, 100);
  logic.Init();
  EXPECT_EQ(logic.GiftDataList().size(), 2u) << "read again, not added to";
}

}  // namespace
}  // namespace fern
