#pragma once

#include <string>

#include "ai/characters/stroll_point.h"
#include "ai/functions/ai_function_roles.h"
#include "base/geometry.h"

namespace fern {

class CharacterSprite;

// What an idle creature does between jobs: it stands about for a while, or strolls to a nearby cell.
class CSIdleFunction : public IAIFunction, public IAIFunctionCSIdle {
 public:
  // What "IdleType" holds.
  enum IdleType { NONE = -1, IDLE = 0, STROLL = 1, FUNCTION = 2, MAX = 3 };

  void Init(ISprite& sprite) override;
  bool MoveTarget(MoveTargetData& data) override;

  // Picks where the next stroll goes, from where the creature stands now.
  void StrollStart();
  // A line to say while strolling, no more often than the creature's row allows.
  bool IsShowStrollTips(std::string& tips);
  bool InIdleTime() const;
  bool InStrollTime() const;
  // Standing and strolling take turns; a fresh rest most often begins with a stroll.
  void Decision();
  int DecisionType() const;
  void SetIlde();
  void SetStroll();

 private:
  // Where the current stroll goes.
  Vec3 StrollTarget();

  CharacterSprite* _owner = nullptr;
  Vec3 _movePosition{0};
  // A stroller picks afresh on every frame of its stroll, and its walk reads the pick as it sets out and once a second
  // after that: the point is looked for when it is read, from where the creature stood when it was due.
  StrollPoint _strollPoint;
  float _idleTime = 0;
  float _strollTipsTime = 0;
  float _strollTime = 0;
};

}  // namespace fern
