#pragma once

#include <cstdint>

#include "base/object.h"

namespace fern {

// Which kinds of sprite may attack which: GameServer's spriteRelationProxy.
class SpriteRelationProxy : public Object {
 public:
  // An attacker of several kinds is judged as the first of hero, person and monster.
  bool HasAtkRelation(int64_t attackerType, int64_t beAttackType) const;
};

}  // namespace fern
