#pragma once

#include <vector>

#include "ai/functions/ai_function.h"
#include "ai/tree/leaves.h"
#include "base/geometry.h"

namespace fern {

class BehaviorConfigNode;
class ConfigAIFunction;
class IAIInstance;
class NormalArticle;

// A turret: an article that reloads, and then fires a shell that fouls a pattern of cells around its target. Its tree
// decides when; the reload is kept in the article's record.
class TurretFunction final : public IAIFunction, public IAIFunctionUpdate, public IAccelerateElapseTime {
 public:
  void Init(ISprite& sprite) override;
  void OnUpdate(float dt) override;
  // Time away keeps only the reload's phase; no shot is fired for it.
  bool AccelerateElapseTime(bool isBegin, int elapseTime, int step) override;

  void ResetCD();
  void SetTargetCell(Cell cell) { _targetCoordinate = cell; }
  Cell GetTargetCell() const { return _targetCoordinate; }
  void Attack();

  NormalArticle& Article() const { return *_normalArticle; }

 private:
  void PublishProgress();

  NormalArticle* _normalArticle = nullptr;
  Cell _targetCoordinate{0, 0};
  float _progress = 0;
  static constexpr float _intervalNotifyTime = 1;  // seconds between reload notices
  float _lastNotifyTime = 0;                       // real time
};

// Where a turret fires: positions in a ring band around it where healthy ground remains, or else the least fouled
// cell it saw.
class TurretScrew {
 public:
  bool RandomSearch(Cell origin, Cell size, int ringMin, int ringMax, Cell& result);

 private:
  void CheckRing(Cell origin, Cell size, int ring);
  bool CheckPosition(Cell position, Cell size);

  bool _searchResult = false;
  Cell _resultCoordinate{0, 0};
  std::vector<Cell> _coordinateList;
  int _infected = 0;
  bool _hasInfectedCell = false;
  Cell _infectedCoordinate{0, 0};
};

// Looks for a target once a second; fails when the band holds nothing to fire at.
class TurretActionSearchCell final : public ActionBase {
  void OnEnter() override;
  ResultType DoAction() override;

  Ptr<TurretFunction> function;
  TurretScrew _turretScrew;
  static constexpr float _searchInterval = 1;
  float _searchTime = 0;  // real time
};

// Fires one shell at the target.
class TurretActionAttack final : public ActionBase {
  void OnEnter() override;
  ResultType DoAction() override;

  Ptr<TurretFunction> function;
};

// Passes at most once a second, while the map has more healthy cells than the game allows turrets to leave.
class TurretConditionNormalCellLimit final : public ConditionBase {
  void OnEnter() override;
  ResultType Condition() override;

  int _normalCellLimit = -1;
  static constexpr float _intervalTime = 1;
  float _checkTime = 0;  // real time
};

// Starts the reload again.
class TurretActionResetCD final : public ActionBase {
  void OnEnter() override;
  ResultType DoAction() override;

  IAIInstance* _iAIInstance = nullptr;
  Ptr<TurretFunction> _turretFunction;
};

void RegisterTurretFunctions(ConfigAIFunction& registry);
void RegisterTurretLeaves(BehaviorConfigNode& registry);

}  // namespace fern
