/*
 * Empty bodies: no root node is created and no cell gets a cloud, whatever is called.
 */
#include "map/clouds/map_lock_visual.h"

namespace fern {

MapLockVisual::MapLockVisual() = default;

void MapLockVisual::AddLockCoordinate(Cell, Vec3) {}

void MapLockVisual::Unlock(Cell, std::string_view) {}

void MapLockVisual::Preview(Cell) {}

void MapLockVisual::Unpreview(Cell) {}

void MapLockVisual::OnClick(Cell) {}

void MapLockVisual::Release() {}

}  // namespace fern
