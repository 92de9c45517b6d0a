#pragma once

#include "base/object.h"
#include "base/ordered_map.h"
#include "core/bus/subscriptions.h"

namespace fern {

enum class LevelCompletedConditionType {
  None = 0,
  CurrentArticle = 1,
  OwnedArticle = 2,
  CurrentDragon = 3,
  OwnedDragon = 4,
  Score = 5
};

enum class StarJudgeType { None = -1, Score = 1, Time = 2, OneStarScore = 3, OneStarTime = 4, Task = 5, PassCount = 6 };

// Judges the win and the stars of the level being played, from what the map reports. Idle on the home maps.
class LevelConditionsManager : public Object {
 public:
  explicit LevelConditionsManager(int levelId);

  void Release();

  int StarNum() const { return starNum; }
  int CurrentScore() const { return currentScore; }
  bool IsComplete() const { return isComplete; }
  int LevelId() const { return levelId; }

 private:
  void Init();
  void OnSpriteAdded(int spriteId);
  void OnTaskOwnerSpriteNum(int spriteId, int count);
  void OnScoreAdded(int score);
  void JudgeComplete(int tableId);
  void JudgeLevelComplete(int tableId, int count);
  void JudgeLevelStarAddByScore();
  void JudgeLevelStarByPassCount(int n);
  void JudgeLevelStarByTime(int64_t seconds);
  void JudgeLevelStarByTask();
  void SaveStars() const;
  // Opens the complete screen with the run's stars.
  void ShowComplete() const;

  bool isComplete = false;
  bool IsStarAdded = false;  // a once-a-visit star rule has run
  int levelId;
  int currentScore = 0;
  LevelCompletedConditionType m_currentLevelConditionType = LevelCompletedConditionType::None;
  int m_currentLevelConditionId = -1;
  int m_currentLevelConditionNum = -1;
  int starNum = 0;
  StarJudgeType m_starJudgeType = StarJudgeType::None;
  int m_starJudgePara1 = -1;
  int m_starJudgePara2 = -1;
  int m_starJudgePara3 = -1;
  OrderedMap<int, int> m_ownedArticle;       // added during this visit, by table id
  OrderedMap<int, int> m_currentOwnArticle;  // on the map now, as last reported
  Subscriptions subscriptions;
};

}  // namespace fern
