#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/ordered_map.h"

namespace fern {

struct DropEntityData;
struct TryDropData;

// The reward rows of one ranking group: one for players who own the deciding chain, one for those who do not.
class RankRewardGroup {
 public:
  void Set(const std::string& tableId, int chainGroupOpen);
  // Asks the illustration book at every call, so that a player who gains the chain switches rows at once.
  std::optional<std::string> TableId(int chain) const;

  int _groupId = 0;
  std::optional<std::string> _openTableId;
  std::optional<std::string> _unOpenTableId;
};

// Which row of the ranking rewards applies to this player, by ranking group.
class RankRewardTableData {
 public:
  // Empty when no row names the group; absent when rows name it only for the other side of the chain test.
  static std::optional<std::string> GetKey(int groupId);
  static void ReadData();
  static void AnalysisGroup(const std::string& id, int chainGroupOpen, const std::vector<std::string>& groupArr);
  // For tests, which change the tables.
  static void Forget();

  static constexpr std::string_view _tableName = "table_ranking_reward";

 private:
  static OrderedMap<int, RankRewardGroup>& Groups();
  static inline int _chain = -1;
};

// Rewards by the final place.
class RankRewardTool {
 public:
  static void ReadRankRange();
  // The reward level of a place from 1; -1 beyond the last threshold, and for a place below 1.
  static int RankToLevel(int selfRank);
  static int CalculateRewardDropId(int rankingTypeID, int selfRank);
  // Rolled now, on the open map; empty outside one, and for a place without reward.
  static std::vector<DropEntityData> CalculateReward(int rankingTypeID, int selfRank);
  static void DropCallBack(const TryDropData& data);
  static void Forget();

 private:
  static inline std::optional<std::vector<int>> _rankRewards;
  static std::vector<DropEntityData>& Answer();
};

// The state of one stage reward.
struct RankNumberRewardData {
  int64_t itemType = 0;
  int tableId = 0;
  int count = 0;
  int toLevelId = 0;
  bool received = false;
  bool enableReceive = false;
};

// Rewards by stages of the ranked number: stars or score.
class ActivityNumberRewardTool {
 public:
  // Empty for an empty key.
  static std::vector<int> GetStageArr(std::string_view id);
  // Stage from 1; receivedMax is the index from 0 of the highest stage received, -1 for none.
  static RankNumberRewardData GetReward(std::string_view id, int stage, float stageScore, float currentScore,
                                        int receivedMax);
};

}  // namespace fern
