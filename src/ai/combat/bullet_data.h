#pragma once

#include <string>

#include "base/geometry.h"

namespace fern {

// A strike effect at the attacker that hits at once, a missile that homes on a sprite, or a shell arcing to a cell.
enum class BULLET_TYPE { MELLEE = 0, REMOTE = 1, SHELL = 2 };

// One shot, as its shooter describes it. The bullet manager owns it from the moment it is sent.
struct BulletData {
  BULLET_TYPE _bulletType = BULLET_TYPE::MELLEE;
  int _ownerSpriteId = 0;
  std::string _mountName;  // followed by the shooter's direction
  std::string resName;
  std::string hitSound;   // melee and missile
  std::string hitEffect;  // where a shell lands
  float _speed = 0;
  int _targetSpriteId = -1;
  Cell _targetCoordinate{0, 0};
  float _damage = 0;       // a shell's is the pollution it brings
  float _damageRange = 0;  // a shell's pattern: 2 a cross, 3 the corners, 4 the block, else the centre
  float _delayAtkEffect = 0;
};

}  // namespace fern
