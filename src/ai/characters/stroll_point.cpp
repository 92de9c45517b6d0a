/*
 * Picks a stroll point once each time it is due, and otherwise leaves the given point untouched.
 */
#include "ai/characters/stroll_point.h"

#include "map/search/place_search.h"
#include "sprites/creatures/character_sprite.h"

namespace fern {

void StrollPoint::Pick(Vec3& point) {
  if (!due) return;
  due = false;
  point = CharacterSprite::MoveToCell(StrollCellSearch::Calculate(from), from);
}

}  // namespace fern
