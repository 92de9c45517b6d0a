/*
 * Carries score rankings from drops to payment. Messages drive it: a rank-score drop becomes a
 * score message, a taken reward is marked and passed to the acceptance tool, and a dropped
 * activity is paid if still owed and its entry reset. An activity dropped without a map waits in
 * the store's settleLater list, which Update empties once a map is open. The ranking state lives
 * in the player's ScoreRankStorageProxy, so the handlers that need it return early without a
 * player.
 */
#include "ranking/score_rank_controller.h"

#include <utility>

#include "activities/messages.h"
#include "core/game_constants.h"
#include "core/game_server.h"
#include "level/messages.h"
#include "merge/drops/drop_entity_data.h"
#include "persistence/player.h"
#include "ranking/level_activity_control.h"
#include "ranking/messages.h"
#include "ranking/rank_reward_acceptance.h"
#include "ranking/score_rank_storage_proxy.h"

namespace fern {
namespace {

ScoreRankStorageProxy* Store() {
  const Ptr<Player>& player = GameServer::GetInstance().player;
  return player ? player->scoreRankStorageProxy.Get() : nullptr;
}

}  // namespace

void ScoreRankController::RegisterEvent() {
  // The constructor and Init both come here; without the clearing, each message would be handled
  // twice after Init.
  subscriptions.Clear();
  subscriptions.Add(MSG_ACTIVITY_DELETE_DATA, {this, &ScoreRankController::ActivityDeleteData});
  subscriptions.Add(MSG_SCORE_RANK_RECEIVE_REWARD_POST_SERVER, {this, &ScoreRankController::ReceiveRewardPostServer});
  subscriptions.Add(MSG_DROP_ILLUSORY, {this, &ScoreRankController::OnDropIllusory});
  subscriptions.Add(MSG_GM_CHANGE_GRADING, {this, &ScoreRankController::ChangeGrading});
}

void ScoreRankController::Update() {
  const Ptr<Player>& player = GameServer::GetInstance().player;
  if (player && player->levelActivityControl && !player->levelActivityControl->RunTimeData().levelRankData->Empty()) {
    LevelActivityControl& race = *player->levelActivityControl;
    if (race.RunTimeData().levelRankData->SettleEnded(race.RunTimeData().activityId)) race.SaveSettled();
  }
  ScoreRankStorageProxy* store = Store();
  if (!store || store->Data().settleLater.empty() || !GameServer::GetInstance().mapProxy) return;
  // Moved out before the loop, because ActivityDeleteData can add to the same list.
  const std::vector<int> waiting = std::exchange(store->Data().settleLater, {});
  store->Save();
  for (const int activityId : waiting) ActivityDeleteData(activityId, 0);
}

void ScoreRankController::ActivityDeleteData(int activityId, int) {
  ScoreRankStorageProxy* store = Store();
  if (!store) return;
  ScoreRankEntityData& entry = store->GetEntity(activityId);
  if (entry.Join && !entry.RewardReceive) {
    // Without a map the goods could be neither rolled nor dropped: the entry waits, unchanged, for the next map.
    if (!GameServer::GetInstance().mapProxy) {
      if (std::ranges::find(store->Data().settleLater, activityId) == store->Data().settleLater.end())
        store->Data().settleLater.push_back(activityId);
      store->Save();
      return;
    }
    // Payment comes before the reset below, which wipes the group text and the stage mark it is
    // worked out from. With Join cleared, a second delete message pays nothing.
    RankRewardController::ReceiveReward("排行榜界面文字key15", activityId, store->GroupId(activityId), entry.GroupIds,
                                        entry.Rank, entry.Score, entry.StageReceivedMax);
  }
  entry.StageReceivedMax = -1;
  entry.Join = false;
  entry.RewardReceive = false;
  entry.GroupIds.clear();
  store->Save();
}

void ScoreRankController::ReceiveRewardPostServer(int activityId,
                                                  const std::optional<std::vector<DropEntityData>>& dataList) {
  ScoreRankStorageProxy* store = Store();
  if (!store) return;
  ScoreRankEntityData& entry = store->GetEntity(activityId);
  if (entry.RewardReceive) return;
  // Marked and saved before the hand-over, so a repeated message stops at the check above.
  entry.RewardReceive = true;
  store->Save();
  Make<ActivityRankRewardTool>()->ReceiveReward(activityId, entry.GroupIds, dataList);
}

void ScoreRankController::OnDropIllusory(const DropEntityData& drop, Cell coordinate, Vec3 screen) {
  // The range includes both ends and relies on the numeric order of the item type constants.
  if (drop.dropItemType < GameConstants::GAMEOBJECT_TREASURE_RANK_SCORE ||
      drop.dropItemType > GameConstants::GAMEOBJECT_COLLECT_RANK_SCORE)
    return;
  Notify(MSG_ACTIVITY_ADD_RANK_SCORE, drop.activityBuffId, drop.activityId, drop.productCount, coordinate, screen);
}

void ScoreRankController::ChangeGrading(int grading) {
  if (ScoreRankStorageProxy* store = Store()) store->SetGrading(grading);
}

}  // namespace fern
