#pragma once

#include <cstdint>
#include <vector>

#include "base/object.h"

namespace fern {

// One partner of one of a sprite's functions.
struct RelationItem {
  int SpriteId = 0;
  int64_t FunctionType = 0;  // the partner's
};

// Who works with whom on the open map: GameServer's aiRelationProxy.
class AIActionRelationProxy : public Object {
 public:
  // In the order in which they were bound.
  std::vector<RelationItem> GetMissionRelation(int spriteId, int64_t functionType) const;
  // The partners that have arrived and are at work.
  int DoingCount(int spriteId, int64_t functionType) const;
};

}  // namespace fern
