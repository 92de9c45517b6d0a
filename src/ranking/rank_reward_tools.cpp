/*
 * Works out what a ranking pays: a drop list for the final place and a fixed item for a reached
 * stage. A group id and the player's hold on the deciding chain select a row of the reward table;
 * the place's level or the stage number then selects the column. The group lookup and the place
 * thresholds are read from the tables on first use and kept in static state until Forget. The roll
 * itself is done by whoever answers the drop message, and comes back through the shared answer
 * list.
 */
#include "ranking/rank_reward_tools.h"

#include <utility>

#include "base/parse.h"
#include "config/base_config.h"
#include "config/table_row.h"
#include "illustration/illustration_runtime_controller.h"
#include "merge/drops/drop_entity_data.h"
#include "merge/drops/drop_input_drop_data.h"
#include "merge/drops/messages.h"

namespace fern {
namespace {

constexpr int kPlaceThresholdsRow = 537;
constexpr int kDecidingChainRow = 538;

}  // namespace

void RankRewardGroup::Set(const std::string& tableId, int chainGroupOpen) {
  (chainGroupOpen == 1 ? _openTableId : _unOpenTableId) = tableId;
}

std::optional<std::string> RankRewardGroup::TableId(int chain) const {
  return IllustrationRuntimeController::Get().IsOwnedChain(chain) ? _openTableId : _unOpenTableId;
}

OrderedMap<int, RankRewardGroup>& RankRewardTableData::Groups() {
  static OrderedMap<int, RankRewardGroup> groups;
  return groups;
}

void RankRewardTableData::AnalysisGroup(const std::string& id, int chainGroupOpen,
                                        const std::vector<std::string>& groupArr) {
  for (const std::string& text : groupArr) {
    // A group id that is no number names no group a service could hand out.
    const std::optional<int> groupId = TryParseInt(text);
    if (!groupId) continue;
    // Several rows may name one group: the first makes its entry, and a later row for the same
    // side replaces the table id set before.
    if (!Groups().Contains(*groupId)) Groups().Add(*groupId, RankRewardGroup{._groupId = *groupId});
    Groups().At(*groupId).Set(id, chainGroupOpen);
  }
}

void RankRewardTableData::ReadData() {
  for (const TableRow& row : TableRow::All(_tableName)) {
    AnalysisGroup(std::string(row.IdText()), row.Int("ChainGroupOpen", 0), row.Texts("RankingTypeID", '&'));
  }
  _chain = BaseConfig(kDecidingChainRow).Int("Parameter1", -1);
}

std::optional<std::string> RankRewardTableData::GetKey(int groupId) {
  // An empty lookup means unread, so Forget makes the next call read the table again.
  if (Groups().Empty()) ReadData();
  const RankRewardGroup* group = Groups().Find(groupId);
  return group ? group->TableId(_chain) : std::optional<std::string>(std::string());
}

void RankRewardTableData::Forget() {
  Groups().Clear();
  _chain = -1;
}

void RankRewardTool::ReadRankRange() {
  if (!_rankRewards) _rankRewards = BaseConfig(kPlaceThresholdsRow).Ints("Parameter1", '&');
}

int RankRewardTool::RankToLevel(int selfRank) {
  // A player who is not listed has place 0, which earns nothing.
  if (selfRank < 1) return -1;
  ReadRankRange();
  // Thresholds are expected to rise, since the first one not below the place wins. With 1, 3 and
  // 10, place 2 passes 1, stops at 3 and gives level 2; place 11 passes them all and gives -1.
  for (size_t i = 0; i < _rankRewards->size(); ++i) {
    if ((*_rankRewards)[i] >= selfRank) return static_cast<int>(i) + 1;
  }
  return -1;
}

int RankRewardTool::CalculateRewardDropId(int rankingTypeID, int selfRank) {
  const std::optional<std::string> key = RankRewardTableData::GetKey(rankingTypeID);
  const int level = RankToLevel(selfRank);
  if (level < 1 || !key || key->empty()) return -1;
  return TableRow(RankRewardTableData::_tableName, *key).Int("Ranking" + std::to_string(level), -1);
}

std::vector<DropEntityData>& RankRewardTool::Answer() {
  static std::vector<DropEntityData> answer;
  return answer;
}

void RankRewardTool::DropCallBack(const TryDropData& data) { Answer() = data.dataList; }

std::vector<DropEntityData> RankRewardTool::CalculateReward(int rankingTypeID, int selfRank) {
  const int dropId = CalculateRewardDropId(rankingTypeID, selfRank);
  if (dropId <= 0) return {};
  // The answer is taken as soon as Notify returns, so only a callback made during the call counts.
  // Clearing first keeps an older roll out when nobody answers.
  Answer().clear();
  Notify(MSG_DROP_TRYDROPDATA, dropId,
         Action<TryDropData>::Unowned([](const TryDropData& data) { DropCallBack(data); }));
  return std::exchange(Answer(), {});
}

void RankRewardTool::Forget() { _rankRewards.reset(); }

std::vector<int> ActivityNumberRewardTool::GetStageArr(std::string_view id) {
  if (id.empty()) return {};
  return TableRow(RankRewardTableData::_tableName, id).Ints("IntegrationStage", '&');
}

RankNumberRewardData ActivityNumberRewardTool::GetReward(std::string_view id, int stage, float stageScore,
                                                         float currentScore, int receivedMax) {
  const TableRow row(RankRewardTableData::_tableName, id);
  const std::string suffix = "0" + std::to_string(stage);
  RankNumberRewardData reward{.itemType = row.Int("IntegralRewardType" + suffix, 0),
                              .tableId = row.Int("IntegralRewardID" + suffix, 0),
                              .count = row.Int("IntegralRewardnum" + suffix, 0),
                              .toLevelId = row.Int("LevelID" + suffix, 0)};
  // With receivedMax 1, stages 1 and 2 count as received and stage 3 does not.
  reward.received = receivedMax >= stage - 1;
  reward.enableReceive = currentScore >= stageScore && !reward.received;
  return reward;
}

}  // namespace fern
