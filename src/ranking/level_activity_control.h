#pragma once

#include <limits>
#include <vector>

#include "activities/activity_config.h"
#include "base/object.h"
#include "core/bus/subscriptions.h"
#include "persistence/base_data.h"
#include "persistence/base_storage.h"
#include "persistence/storage_dictionary.h"
#include "persistence/storage_list.h"
#include "progression/ui_levelfromdata.h"
#include "ranking/level_rank_data.h"

namespace fern {

// The best result of a race level.
class LevelActivityControlLevelModel : public BaseData {
 public:
  void ListFields(FieldList& fields) override;

  int levelId = 0;
  int TotalStarNums = 0;
  float MinUseTime = 0;  // 0: none yet
};

// A level under way, race level or not.
class LevelActivityControlOnGoingLevelModel : public BaseData {
 public:
  static constexpr float kNotStarted = std::numeric_limits<float>::max();

  void ListFields(FieldList& fields) override;

  int levelId = 0;
  int OnGoingStarNums = 0;
  float RemainingTime = kNotStarted;  // of a time-limited level
  float CurrUseTime = 0;
  int PassLevelConditionNum = 0;
};

class LevelActivityControlData : public BaseData {
 public:
  void ListFields(FieldList& fields) override;

  int activityId = -1;
  StorageList<int> levelIds;  // the race's slots; a replaced level is overwritten in place
  StorageList<int> unlockedLevelIds;
  StorageList<int> completedLevelIds;
  StorageDictionary<int, Ptr<LevelActivityControlOnGoingLevelModel>> ongoingLevelIds;
  StorageDictionary<int, Ptr<LevelActivityControlLevelModel>> levelModels;
  StorageDictionary<int, int> LevelActivityShopData;  // key-shop position -> purchases
  Ptr<LevelRankData> levelRankData = Make<LevelRankData>();
};

// The level race, and the run record of every level under way: a level is under way while it has one.
class LevelActivityControl : public StorageOf<LevelActivityControlData> {
 public:
  LevelActivityControlData& RunTimeData() const { return *data; }

  // Records a won level: a race level's best stars and time, the completed list, unlocks and replacement; ends its run.
  void OnLevelComplete(int levelId, int starNum);
  // Begins (true) or ends (false) a level's run record.
  void SetOnGoingLevel(bool isAdd, int levelId);
  bool LevelActivityLevelIsOnGoing(int levelId) const;

  // Reads give 0 for a level without a run record; writes then change nothing.
  int GetLevelOnGoingStarNum(int levelId) const;
  void SetLevelOnGoingStarNum(int levelId, int stars);
  int GetLevelPassLevelConditionNum(int levelId) const;
  void SetLevelPassLevelConditionNum(int levelId, int count);
  float GetLevelCurrUseTime(int levelId) const;
  void SetLevelCurrUseTime(int levelId, float seconds);
  float GetLevelRemainingTime(int levelId) const;
  void SetLevelRemainingTime(int levelId, float seconds);
  // A negative amount counts down.
  void SetAddLevelRemainingTime(int levelId, float seconds);

  int GetLevelTotalStarNum(int levelId) const;
  float GetMinUseTime(int levelId) const;
  const std::vector<int>& GetAllLevelIds() const { return data->levelIds; }
  bool LevelActivityLevelIsUnlocked(int levelId) const;
  bool LevelActivityLevelIsCompleted(int levelId) const;
  // Of the race's own levels, replaced ones included: an ordinary level's best counts for no race.
  int TotalStar() const;
  int TotalMinTime() const;
  // The stars that the running race asks for; 0 without one.
  int TotalNeedStar() const;
  void BuyLevelActivityShopOnceTime(int positionID);
  int GetLevelActivityShopBuyTimes(int positionID) const;

  bool ActivityIsStart() const;
  // Whether the end of that race drops the saved map of that level: a level of the race under way.
  bool ResetsOnClose(int activityId, int levelId) const;
  // Queues the race's popup for a player who has just left one of its levels.
  void SetActivityViewOpen();

  // Analytics of a level: entered for so much energy (0 when going on), left (1) or reset (2), and ended.
  void SendEntryLevelBI(int levelId, int costNum) const;
  void SendExitLevelBI(int levelId, int outType) const;
  void SendEndLevelBI(int levelId, bool success, float currUseTime, int starNum) const;

  // For the developer console: opens a level as a race's start does.
  void GM_UnlockLevelId(int levelId) { UnlockLevelID(levelId, 0); }
  void GM_AddStarNum(int levelId, int star_Num);
  // Saves after a change made from outside.
  void SyncAndMarkRace();
  // Writes a settled reward with what it gave, at once: the race's record with the mailbox and the open map, where its
  // goods wait, so that a kill finds both or neither.
  void SaveSettled();

  // Run-time notices for the race window, each read once.
  int GetLastExitrLevelId();
  int GetNewAddStarNum();
  int GetNewUnlockLevelId();

  int LastExitrLevelId = -1;

 protected:
  void RegisterEvent() override;
  void UnregisterEvent() override;

 private:
  void OnActivityOpen(int activityId, ActivityState state);
  void OnActivityClose(int activityId, int levelId);
  // The levels of the race's group and those that replaced them.
  bool IsRaceLevel(int levelId) const;
  void UnlockLevelID(int levelId, float usedMinTime);
  void ReplaceLevel(int levelId);
  // Posts the star and time totals while a race runs.
  void SendStarAndTimeNum();
  void SendUnlockBI(int levelId);
  LevelActivityControlOnGoingLevelModel* OnGoing(int levelId) const;
  LevelActivityControlLevelModel* Best(int levelId) const;

  UILevelfromdata levelfromdata;
  Subscriptions subscriptions;
  int NewAddStarNum = 0;
  int NewUnlockLevelId = -1;
};

}  // namespace fern
