#pragma once

#include <vector>

#include "base/object.h"
#include "persistence/base_data.h"
#include "persistence/base_storage.h"
#include "persistence/storage_dictionary.h"
#include "persistence/storage_list.h"
#include "progression/ui_levelfromdata.h"

namespace fern {

enum class ENUM_LEVELSTATU { IsInit = 1, IsOnGoing = 2, IsCompleted = 3 };

// One level's saved progress.
class LevelDataInfo : public BaseData {
 public:
  void ListFields(FieldList& fields) override;

  bool isNewLevel = true;         // not yet shown unlocked on the level selection
  bool isFirstEnterLevel = true;  // its screen not yet opened
  int LevelId = 0;
  int OnGoingStarNum = 0;
  int CurrentStarNum = 0;
  int PassLevelCount = 0;
  int LevelMaxScore = 0;
  int LevelOnGoingScore = 0;
  int LevelStatu = 0;
  int LevelCirculCount = 0;
  int rewardIndex = 0;
  float PassCountMinTime = 0;  // 0: none yet
  float LevelCurrTime = 0;
  float TimeLevelRemainingTime = 0;
  float TimeLevelUseTime = 0;
  int PassLevelConditionNum = 0;
  int TimeLevelBuyTimes = 0;
};

class LevelControlData : public BaseData {
 public:
  void ListFields(FieldList& fields) override;

  bool HasLevel(int levelId) const { return levelDatas.Contains(levelId); }
  // The level must have a record.
  LevelDataInfo& GetLevelData(int levelId) const { return *levelDatas.At(levelId); }
  // Over every record, whatever the level's type.
  int GetTotalStar() const;

  StorageList<int> levelsMarkedByLevel;  // reached through a passed level
  StorageList<int> levelsMarkedByPlan;   // reached through an outpost plan
  StorageList<int> levelsByDefault;      // unlocked whatever else holds
  StorageDictionary<int, Ptr<LevelDataInfo>> levelDatas;
};

// A level may be played when it is unlocked by default, or reached both through a passed level and through a plan.
// Nothing here saves: the lists reach the archive at the next save point.
class LevelUnlockLogic {
 public:
  explicit LevelUnlockLogic(LevelControlData& data) : data(data) {}

  bool IsLevelUnlocked(int levelId) const;
  // The default set, then the levels of both marked sets, each once.
  std::vector<int> GetUnlockLevels() const;
  void OnCompleteLevel(const std::vector<int>& levelIds);
  void OnUnlockPlan(const std::vector<int>& levelIds);
  // Appends without looking for a repeat.
  void ForceUnlockLevel(int levelId);

  bool unlockAll = false;

 private:
  LevelControlData& data;
};

// The player's progress in each level of "table_level", and which of them may be played.
class LevelControl : public StorageOf<LevelControlData> {
 public:
  LevelControl();

  static constexpr int startLevelID = 100;
  static constexpr int LevelComlpleteAdId = 25;     // on leaving a normal or time-limited level
  static constexpr int ActivityLevelExitAdId = 26;  // on leaving an activity level

  LevelControlData& Data() const { return *data; }
  LevelUnlockLogic& UnlockLogic() { return unlockLogic; }
  const std::vector<int>& DataLevelIDs() const { return dataLevelIDs; }

  // Answers for a level without a record: 0 stars, passes, status and score, reward position and cycle 1, flags false.
  int GetLevelStarNum(int levelId) const;
  int GetLevelPassCount(int levelId) const;
  int GetLevelStatu(int levelId) const;
  int GetLevelRewardIndex(int levelId) const;
  int GetLevelCirculCount(int levelId) const;
  bool GetLevelIsNewLevel(int levelId) const;
  bool GetLevelIsFirstEnterLevel(int levelId) const;
  int GetLevelOnGoingScoreNum(int levelId) const;
  // The quickest pass in seconds; 0 before the first.
  float GetLevelMinTime(int levelId) const;
  // The best time that a level's screens show: the race's own best for a level of the race, else the quickest pass.
  float BestTimeShown(int levelId) const;
  // A level with a record that was never passed.
  bool IsFiretEnterLevel(int levelId) const;
  // False only for a guide level that the player has entered and never passed.
  bool IsActiveSelf(int levelId) const;
  // The stars of the levels of types 2, 3 and 4.
  int GetAllLevelStar() const;
  // Whether every chest slot is taken.
  bool IsBoxFull() const;

  // These change nothing for a level without a record.
  void SetOnGoingScoreNum(int levelId, int score);
  void SetIsNewLevel(int levelId, bool value);
  void SetIsFirstEnterLevel(int levelId, bool value);
  void LevelStatu(int levelId, int statu);
  // Forgets the run in progress; what was earned stays.
  void LevelReset(int levelId);
  // A won level: one more pass, its best stars, score and time, and the levels of its group reached. Answers the stars
  // gained over its best.
  int RecordPass(int levelId, int stars, int score, float seconds);
  // Raises the best stars; answers how many were gained.
  int LevelStarNum(int levelId, int stars);

  void LevelExitPlayAd(int levelId) const;
  bool JudgeLevelExitPlayAdNeedCompleteLevelId(int levelId) const;

  // Marks by level every level of the form that the level's "LevelGroup" names.
  void LevelUnlock(int levelId);
  void UnlockFromLevelToLevel(int levelId) { unlockLogic.ForceUnlockLevel(levelId); }
  // Marks by plan the levels of every plan of the outpost up to this one.
  void OnPlanChanged(int planId, int outpostId);

  const std::vector<int> guideLevelIDs{100, 102, 103, 104, 105, 106};
  const int LevelExitPlayAdNeedCompleteLevelId;

 private:
  void FirstCreateData() override;
  void ParseData() override;
  void RegisterEvent() override;
  void UnregisterEvent() override;
  // The outpost that holds the level checks its plan again.
  void RecheckOutpostPlan(int levelId);
  // The plans of the outpost that holds this one, up to it, in table order.
  static std::vector<int> PreviousPlans(int planId);
  void LevelIdsCompareToTable();
  void AddLevelIds();
  LevelDataInfo* Find(int levelId) const;
  static Ptr<LevelDataInfo> NewRecord(int levelId);

  std::vector<int> dataLevelIDs;
  UILevelfromdata m_fromData;
  LevelUnlockLogic unlockLogic{*data};
};

}  // namespace fern
