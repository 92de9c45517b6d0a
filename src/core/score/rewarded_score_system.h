#pragma once

#include <vector>

#include "core/bus/subscriptions.h"
#include "core/score/score_system.h"

namespace fern {

// A home level whose rises pay awards, through the level-up view.
class RewardedScoreSystem : public ScoreSystem {
 public:
  RewardedScoreSystem(const ScoreSystem_Data& table, int mapLevelID, Message<int, int> levelChanged);

  int GetHeroicInstanceLevelByScore(int score, float* progress = nullptr) const {
    return GetLevelByScore(score, progress);
  }

  // When the map has loaded: offers the level-ups that were reached but never shown.
  void Check();
  void LevelChanged(int beforeLevel, int currentLevel);
  void Release();

 protected:
  // Told of each level that is about to be rewarded, lowest first.
  virtual void OnLevelReached(const ScoreSystem_TableData&) {}

 private:
  using Rows = std::vector<Ptr<ScoreSystem_TableData>>;

  bool IsRewarded(int level) const;
  void ShowViewAndSendAward(Rows reached);

  Subscriptions subscriptions;
};

// The new homeland's level, which also sets the order cool-down and the energy caps.
class ScoreSystem_HeroicInstance : public RewardedScoreSystem {
 public:
  explicit ScoreSystem_HeroicInstance(const ScoreSystem_Data& table);

  Ptr<ScoreSystem_TableData> GetTableDataByHeroicLevel(int level = -1) const { return GetTableDataByLevel(level); }

 private:
  int CurrentScore() const override;
  void OnLevelReached(const ScoreSystem_TableData& row) override;
};

// The level of the pets' island.
class ScoreSystem_PetsEden : public RewardedScoreSystem {
 public:
  explicit ScoreSystem_PetsEden(const ScoreSystem_Data& table);

 private:
  int CurrentScore() const override;
};

}  // namespace fern
