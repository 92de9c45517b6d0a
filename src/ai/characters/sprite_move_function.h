#pragma once

#include <vector>

#include "ai/characters/move_target_data.h"
#include "ai/characters/parabola_move.h"
#include "ai/functions/ai_function.h"

namespace fern {

class CharacterSprite;

// Walks a creature along the route that the map finds to its target, hopping where the route crosses water, or flies
// it straight there.
class SpriteMoveFunction : public IAIFunction, public IAIFunctionCSMove {
 public:
  void ResetRoute(const MoveTargetData& moveData) override;
  // One step. Interrupted without a route, Done on arrival.
  FunctionResultType Move() override;
  void Init(ISprite& sprite) override;
  void OnDead() override;
  void OnReleaseLevel() override;

  bool IsJump() const { return _parabolaMove && _parabolaMove->IsStart(); }
  // The speed after the season's buffs, which only persons and heroes enjoy.
  float AdjustSpeed(float sourceSpeed) const;
  void CalculateDirection(Vec3 target);
  void RouteCallBack(const std::vector<Vec4>& route);
  const std::vector<Vec4>& Route() const { return _routeList; }
  // Where the route was last set to lead.
  const MoveTargetData& Target() const { return _moveTargetData; }

 private:
  void WalkStep(float speed);
  void FlyStep(float speed);
  void Place(Vec3 position);

  CharacterSprite* owner = nullptr;
  std::vector<Vec4> _routeList;  // w of 0.5 or more: the stretch from this point is a hop
  bool _needJump = false;
  Ptr<ParabolaMove> _parabolaMove;
  float _gravity = 3;
  MoveTargetData _moveTargetData;
};

}  // namespace fern
