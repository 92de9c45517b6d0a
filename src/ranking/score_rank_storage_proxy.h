#pragma once

#include <optional>
#include <string>

#include "base/object.h"
#include "base/ordered_map.h"
#include "core/bus/subscriptions.h"
#include "persistence/base_data.h"
#include "persistence/base_storage.h"
#include "persistence/storage_list.h"
#include "ranking/score_rank_server_data.h"

namespace fern {

class ActivityBundle;

// The player's part in one ranking activity.
class ScoreRankEntityData : public BaseData {
 public:
  void ListFields(FieldList& fields) override;

  int ActivityId = 0;
  bool Join = false;
  int Score = 0;               // as the last list showed it
  int Rank = 0;                // the place in the group, as the last list showed it
  int StageReceivedMax = -1;   // index from 0 of the highest stage reward received
  std::string GroupIds;        // "<ranking type>:<more>", from the last list
  bool RewardReceive = false;  // the reward by place was handled
};

class ScoreRankData : public BaseData {
 public:
  void ListFields(FieldList& fields) override;

  int Grading = 1;  // a row of the gradings, from 1
  StorageList<Ptr<ScoreRankEntityData>> entityDataList;
  // Activities whose data were dropped while no map was open: their unpaid rewards are settled on the next map.
  StorageList<int> settleLater;
};

// The player's gradings and places in the score rankings of the ranking activities.
class ScoreRankStorageProxy : public StorageOf<ScoreRankData> {
 public:
  // Kept for the analytics: the standing in the first ranking that is running or paying out.
  struct Standing {
    int grading = 0;
    int rank = 0;
    int activityId = 0;
    std::string groupIds;
  };

  ScoreRankData& Data() const { return *data; }
  int Grading() const { return data->Grading; }
  void SetGrading(int grading);

  // Made when missing, with the defaults.
  ScoreRankEntityData& GetEntity(int activityId);
  const StorageList<Ptr<ScoreRankEntityData>>& GetDataList() const { return data->entityDataList; }
  // The place while joined, else 50.
  int GetRank(int activityId);
  std::string GroupIds(int activityId);
  // The ranking type of the group: -1 without a group text, or when its first part is no number.
  int GroupId(int activityId);
  void AddServerData(int activityId, const ScoreRankServerData& serverData);
  const ScoreRankServerData* GetServerData(int activityId) const { return _serverDataDic.Find(activityId); }
  static Ptr<ActivityBundle> GetActivityBundle(int activityId);
  // The activity's new total: joins its ranking once it reaches the threshold.
  void ActivityScoreChange(int activityId, int score);
  static void BI(int value);
  // Saves after a change.
  void Save();

  // The activity whose ranking windows are showing.
  int ActivityId = 0;

  // What the activity screens and the analytics ask.
  bool IsRewardReceived(int activityId) { return GetEntity(activityId).RewardReceive; }
  int Grading(int) const { return data->Grading; }
  int ScoreRank(int activityId) { return GetRank(activityId); }
  std::optional<Standing> RunningStanding() const;
  // The level race's place and reward, which its own store keeps.
  std::optional<int> RaceRank(int activityId);
  bool IsRaceRewardReceived(int activityId);

  // The joining threshold of every ranking activity.
  static int JoinScore();

 protected:
  void RegisterEvent() override;
  void UnregisterEvent() override;

 private:
  void OnDeleteWithoutMap(int activityId, int levelId);

  OrderedMap<int, ScoreRankServerData> _serverDataDic;
  Subscriptions subscriptions;
};

}  // namespace fern
