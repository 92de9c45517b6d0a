/*
 * Scales a random point of the unit disc by the radius and shifts it to the centre, with z at 0.
 */
#include "config/levels/drop_postion.h"

#include "map/asset/level_configuration.h"
#include "platform/app/random.h"

namespace fern {

DropPostion::DropPostion(const LevelConfiguration& asset)
    : dropPosition(asset.level.dropPosition), dropRadius(asset.level.dropRadius) {}

Vec3 DropPostion::GetDropPosition() const {
  return {dropPosition + platform::Random::InsideUnitCircle() * dropRadius, 0};
}

}  // namespace fern
