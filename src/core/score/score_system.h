#pragma once

#include <vector>

#include "core/score/score_system_data.h"

namespace fern {

// The player's level on one home map. It is never stored: it follows from that map's score.
class ScoreSystem : public Object {
 public:
  ScoreSystem(const ScoreSystem_Data& table, int mapLevelID);

  // `progress` gets how far through the level the score is, from 0 to 1. Beyond the last row it is the highest level.
  int GetLevelByScore(int score, float* progress = nullptr) const;
  int CurrentLevel() const;
  int MaxLevel() const;
  // Empty when there is no such level; -1 stands for the current one.
  Ptr<ScoreSystem_TableData> GetTableDataByLevel(int level = -1) const;

  // A level's highest and lowest score; -1 when there is no such level.
  int GetTargetLevelTotleScore(int level) const;
  int GetTargetLevelMinScore(int level) const;
  int GetCurrentLevelMaxValueOfScore() const { return GetTargetLevelTotleScore(CurrentLevel()); }
  int GetCurrentLevelMinValueOfScore() const { return GetTargetLevelMinScore(CurrentLevel()); }
  // 0 when there is no such level.
  int GetCurrentOrderFormCD() const;

 protected:
  virtual int CurrentScore() const = 0;

  const int levelID;
  const std::vector<Ptr<ScoreSystem_TableData>> rows;

 private:
  Ptr<ScoreSystem_TableData> FindLevel(int level) const;
};

// The homeland's level, which pays no awards.
class ScoreSystem_Normal : public ScoreSystem {
 public:
  explicit ScoreSystem_Normal(const ScoreSystem_Data& table);

  int GetHomeLevelByScore(int score, float* progress = nullptr) const { return GetLevelByScore(score, progress); }

 private:
  int CurrentScore() const override;
};

}  // namespace fern
