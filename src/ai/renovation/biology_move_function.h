#pragma once

#include <vector>

#include "ai/functions/ai_function.h"
#include "ai/tree/node_type.h"
#include "base/geometry.h"

namespace fern {

class RenovationBiologySprite;

// Walks a decoration character along the scene's graph of path points.
class BiologyMoveFunction : public IAIFunction {
 public:
  void Init(ISprite& sprite) override;
  void OnDead() override { _pathList.clear(); }
  void OnReleaseLevel() override { _pathList.clear(); }

  // Asks the scene for a route to the point, from the last point it reached.
  void SetDestinctionPoint(int point);
  // One step along the route: Running until the last point is reached, Fail without a route.
  ResultType Move();
  // The scene has put it on this point.
  void ResetBiologyPathPoint(int point);

  int OneHand() const { return _oneHand; }

 private:
  void OnPathFound(std::vector<int> path);
  void PrepareNextPoint();
  void OnPointPosition(Vec3 position);
  void SetOneHand(int point);

  RenovationBiologySprite* _renovationBiologySprite = nullptr;
  int _oneHand = -1;       // the point last reached
  int _theOtherHand = -1;  // the point walked to
  int _destination = -1;
  std::vector<int> _pathList;  // the points still to visit, the next first
  Vec3 _moveDir{0};
  Vec3 _destinationPos{0};
  float _speed = 1;
};

}  // namespace fern
