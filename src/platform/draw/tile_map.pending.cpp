/*
 * Gives TileMap bodies that store and draw nothing; GetTile returns null for every cell.
 */
#include "platform/draw/tile_map.h"

namespace fern::platform {

void TileMap::Describe(Fields&) {}

void TileMap::SetTile(Cell3, const Ptr<Picture>&) {}

Ptr<Picture> TileMap::GetTile(Cell3) const { return nullptr; }

void TileMap::SetOffset(Cell3, Vec2) {}

void TileMap::SetColor(Cell3, Color) {}

void TileMap::SetColorLocked(Cell3, bool) {}

void TileMap::Draw(DrawList&) {}

}  // namespace fern::platform
