/*
 * Turns a score into a level by searching one map's rows, which the constructor picks once from
 * the table. A subclass supplies the score through CurrentScore, which is read again on each
 * query, so the level follows the score without being told of changes. Lookups by level go through
 * FindLevel, and the public getters turn a missing row into -1, 0 or an empty pointer.
 */
#include "core/score/score_system.h"

#include <algorithm>

#include "core/game_constants.h"
#include "core/game_server.h"
#include "persistence/player.h"
#include "persistence/player/coin_proxy.h"

namespace fern {
namespace {

// In a row from 101 to 200, score 101 gives 1/100 and score 200 gives 1. In a row from 0 to 100,
// score 0 gives 0.
float ProgressThrough(const ScoreSystem_TableData& row, int score) {
  // A level's lowest score already counts as one point into it, except at the very start.
  const int below = row.score_min == 0 ? 0 : row.score_min - 1;
  return static_cast<float>(score - below) / static_cast<float>(row.score_max - below);
}

}  // namespace

ScoreSystem::ScoreSystem(const ScoreSystem_Data& table, int mapLevelID)
    : levelID(mapLevelID), rows(table.RowsOf(mapLevelID)) {}

int ScoreSystem::GetLevelByScore(int score, float* progress) const {
  // The first row whose top reaches the score wins, so the rows must stay in rising order. A row
  // with a top of 0 is passed over.
  const auto row = std::ranges::find_if(
      rows, [score](const auto& each) { return each->score_max != 0 && each->score_max >= score; });
  // A matching row of level 0 counts as no match, which gives the highest level and full progress.
  const bool found = row != rows.end() && (*row)->level != 0;
  if (progress) *progress = found ? ProgressThrough(**row, score) : 1;
  return found ? (*row)->level : MaxLevel();
}

int ScoreSystem::CurrentLevel() const { return GetLevelByScore(CurrentScore()); }

int ScoreSystem::MaxLevel() const {
  // A map without rows has 0 as its highest level.
  int highest = 0;
  for (const Ptr<ScoreSystem_TableData>& row : rows) highest = std::max(highest, row->level);
  return highest;
}

Ptr<ScoreSystem_TableData> ScoreSystem::GetTableDataByLevel(int level) const {
  return FindLevel(level == -1 ? CurrentLevel() : level);
}

int ScoreSystem::GetTargetLevelTotleScore(int level) const {
  const Ptr<ScoreSystem_TableData> row = FindLevel(level);
  return row ? row->score_max : -1;
}

int ScoreSystem::GetTargetLevelMinScore(int level) const {
  const Ptr<ScoreSystem_TableData> row = FindLevel(level);
  return row ? row->score_min : -1;
}

int ScoreSystem::GetCurrentOrderFormCD() const {
  const Ptr<ScoreSystem_TableData> row = GetTableDataByLevel();
  return row ? row->orderFormCD : 0;
}

Ptr<ScoreSystem_TableData> ScoreSystem::FindLevel(int level) const {
  const auto row = std::ranges::find_if(rows, [level](const auto& each) { return each->level == level; });
  return row == rows.end() ? nullptr : *row;
}

ScoreSystem_Normal::ScoreSystem_Normal(const ScoreSystem_Data& table)
    : ScoreSystem(table, GameConstants::HomeLandLevelID) {}

int ScoreSystem_Normal::CurrentScore() const { return GameServer::GetInstance().player->coin->Score(); }

}  // namespace fern
