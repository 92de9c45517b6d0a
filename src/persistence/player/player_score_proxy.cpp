/*
 * Tracks, for two homes, the highest level whose reward has been given.
 * CheckSendLevelUpAwardToWhichLevel has to run before the first query, because it sets the
 * starting level; after that QuerySendRewardOrNot compares and SendLevelUpReward moves the mark
 * up.
 */
#include "persistence/player/player_score_proxy.h"

#include "core/game_constants.h"
#include "core/game_server.h"
#include "core/score/score_system_control.h"
#include "persistence/player.h"

namespace fern {

using GameConstants::HeroicInstanceLevelID;
using GameConstants::PetsEdenLevelID;

void PlayerScoreData::ListFields(FieldList& fields) {
  fields.Add("SendLevelupRewardRecord_Heroic", SendLevelupRewardRecord_Heroic);
  fields.Add("AlreadyCheck_SendLevelUpAwardToWhichLevel_Mark", AlreadyCheck_SendLevelUpAwardToWhichLevel_Mark);
  fields.Add("SendLevelUpAwardToThisLevel", SendLevelUpAwardToThisLevel);
  fields.Add("AlreadyCheck_SendLevelUpAwardToWhichLevel_Mark_PetsEden",
             AlreadyCheck_SendLevelUpAwardToWhichLevel_Mark_PetsEden);
  fields.Add("SendLevelUpAwardToThisLevel_PetsEden", SendLevelUpAwardToThisLevel_PetsEden);
}

void PlayerScoreProxy::FirstCreateData() {
  // Level 1 is where a new account starts, so it counts as rewarded.
  data->SendLevelUpAwardToThisLevel = 1;
  data->SendLevelUpAwardToThisLevel_PetsEden = 1;
}

void PlayerScoreProxy::CheckSendLevelUpAwardToWhichLevel(int homelandLevelID) {
  ScoreSystemControl& scores = *GameServer::GetInstance().player->scoreSystem;
  if (homelandLevelID == HeroicInstanceLevelID && !data->AlreadyCheck_SendLevelUpAwardToWhichLevel_Mark) {
    // Runs once for each home, guarded by the mark. A player found at level 7 gets nothing for 1
    // to 7, and 8 is the first level still to be rewarded.
    data->SendLevelUpAwardToThisLevel = scores.HeroicInstanceLevel();
    data->AlreadyCheck_SendLevelUpAwardToWhichLevel_Mark = true;
  } else if (homelandLevelID == PetsEdenLevelID && !data->AlreadyCheck_SendLevelUpAwardToWhichLevel_Mark_PetsEden) {
    data->SendLevelUpAwardToThisLevel_PetsEden = scores.PetsEdenLevel();
    data->AlreadyCheck_SendLevelUpAwardToWhichLevel_Mark_PetsEden = true;
  }
}

bool PlayerScoreProxy::QuerySendRewardOrNot(int homelandLevelID, int level) const {
  const int* rewarded = RewardedLevel(homelandLevelID);
  // With 5 stored, levels 4 and 5 count as given and 6 does not.
  return !rewarded || *rewarded >= level;
}

void PlayerScoreProxy::SendLevelUpReward(int homelandLevelID, int level) {
  // Stores the level as passed, not the higher of the two, so rewards must be recorded in
  // ascending order.
  if (int* rewarded = RewardedLevel(homelandLevelID)) *rewarded = level;
  SyncAndMark(GameConstants::STORAGE_TABLE_PLAYER_SCORE);
}

// The pointer leads into the stored data, so writing through it changes the record.
int* PlayerScoreProxy::RewardedLevel(int homelandLevelID) const {
  if (homelandLevelID == HeroicInstanceLevelID) return &data->SendLevelUpAwardToThisLevel;
  if (homelandLevelID == PetsEdenLevelID) return &data->SendLevelUpAwardToThisLevel_PetsEden;
  return nullptr;
}

}  // namespace fern
