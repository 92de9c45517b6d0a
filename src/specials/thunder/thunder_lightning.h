#pragma once

#include <vector>

#include "base/delegate.h"
#include "base/geometry.h"
#include "base/object.h"

namespace fern {

class NormalArticle;

namespace platform {
class LineRenderer;
class Node;
class ParticleSystem;
}  // namespace platform

// One bolt of a thunder cloud: it flies from the cloud to an article, then carries the article to its new cell. It
// moves a fixed step every tick of the cloud's clinging, whatever the frame time, and ends by calling back once.
class ThunderLightning {
 public:
  ThunderLightning(int spriteId, const Action<int, Cell>& endCallBack);
  ~ThunderLightning();

  void Show(Vec3 origin, Vec3 target, Vec3 destination);
  // True once the bolt has ended.
  bool OnFrame();
  // Ends the flight at once: the article lets go of the bolt, and the call back comes.
  void End();
  void Hide();

  static constexpr float kStep = 0.02f;  // bolt time per tick

 private:
  void SetLine();
  void MoveArticle();
  void PlayHit();

  Vec3 _originPos{0};
  std::vector<Vec3> _routeList;
  std::vector<float> _speedList;
  Vec3 _movePos{0};
  Vec3 _referencePos{0};
  float _moveTime = 0;
  float _totalTime = 0;
  Cell _destinationCoordinate{0};
  Ref<NormalArticle> _normalArticle;
  int _spriteId = -1;
  bool _isEnd = false;
  Action<int, Cell> _endCallBack;
  Ref<platform::Node> _tr;
  Ref<platform::LineRenderer> _lineRenderer;
  Ref<platform::Node> _hitGo;
  Ref<platform::ParticleSystem> _hitParticle;
};

}  // namespace fern
