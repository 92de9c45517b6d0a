#pragma once

#include "persistence/base_data.h"
#include "persistence/base_storage.h"
#include "persistence/storage_dictionary.h"

namespace fern {

// For the new homeland and the pets' island: whether the baseline has been taken, and the highest level rewarded.
class PlayerScoreData : public BaseData {
 public:
  void ListFields(FieldList& fields) override;

  StorageDictionary<int, int> SendLevelupRewardRecord_Heroic;
  bool AlreadyCheck_SendLevelUpAwardToWhichLevel_Mark = false;
  int SendLevelUpAwardToThisLevel = 0;
  bool AlreadyCheck_SendLevelUpAwardToWhichLevel_Mark_PetsEden = false;
  int SendLevelUpAwardToThisLevel_PetsEden = 0;
};

// Sees to it that each home level's reward is given exactly once. A home is named by its map's level id.
class PlayerScoreProxy : public StorageOf<PlayerScoreData> {
 public:
  // The first call for a home counts the levels reached so far as rewarded.
  void CheckSendLevelUpAwardToWhichLevel(int homelandLevelID);
  // Whether the reward has been given. Always true for a map without level rewards.
  bool QuerySendRewardOrNot(int homelandLevelID, int level) const;
  void SendLevelUpReward(int homelandLevelID, int level);

 private:
  void FirstCreateData() override;
  // Null for a map without level rewards.
  int* RewardedLevel(int homelandLevelID) const;
};

}  // namespace fern
