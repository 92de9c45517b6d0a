/*
 * Stores tiles in a map sorted by diagonal row, back row first, and draws those that may touch the
 * view. Draw turns the view into a range of rows and, in each row, a range of x, which it seeks in
 * the map. Both ranges are widened by reach, which SetTile and SetOffset grow through Widen and
 * which does not shrink when tiles go.
 */
#include "platform/draw/tile_map.h"

#include <algorithm>
#include <climits>

#include "base/numbers.h"
#include "platform/draw/draw_list.h"
#include "platform/draw/grid.h"
#include "platform/draw/picture.h"
#include "platform/scene/fields.h"
#include "platform/scene/node.h"

namespace fern::platform {

namespace {

int RowOf(Cell3 cell) { return cell.x + cell.y; }

}  // namespace

// A larger x + y lies farther back and comes first, so (1, 1) precedes (0, 1). Draw's search and
// its row limits depend on this order.
bool TileMap::BackToFront::operator()(Cell3 a, Cell3 b) const {
  if (RowOf(a) != RowOf(b)) return RowOf(a) > RowOf(b);
  return a.x != b.x ? a.x < b.x : a.z < b.z;
}

void TileMap::Describe(Fields& fields) {
  Renderer::Describe(fields);
  fields("color", color);
  fields.Copied(tiles);
  fields.Copied(reach);
}

Grid& TileMap::GetGrid() const { return *GetNode().GetComponentInParent<Grid>(); }

void TileMap::SetTile(Cell3 cell, const Ptr<Picture>& picture) {
  if (!picture) {
    tiles.erase(cell);
    return;
  }
  // Changing the picture of an existing tile keeps its offset, colour and lock.
  Tile& tile = tiles[cell];
  tile.picture = picture;
  Widen(tile);
}

Ptr<Picture> TileMap::GetTile(Cell3 cell) const { return HasTile(cell) ? tiles.at(cell).picture : nullptr; }

void TileMap::SetOffset(Cell3 cell, Vec2 offset) {
  const auto found = tiles.find(cell);
  if (found == tiles.end()) return;
  found->second.offset = offset;
  Widen(found->second);
}

Color TileMap::GetColor(Cell3 cell) const { return HasTile(cell) ? tiles.at(cell).color : Color(); }

void TileMap::SetColor(Cell3 cell, Color value) {
  const auto found = tiles.find(cell);
  if (found != tiles.end() && !found->second.colorLocked) found->second.color = value;
}

void TileMap::SetColorLocked(Cell3 cell, bool locked) {
  if (const auto found = tiles.find(cell); found != tiles.end()) found->second.colorLocked = locked;
}

void TileMap::Draw(DrawList& list) {
  if (tiles.empty()) return;
  Look look = GetLook();
  if (look.shading == Shading::Vitality) look.shading = Shading::Plain;

  // In half cells, a cell's centre lies at (x - y, x + y + 1).
  const Vec2 half = Vec2(GetGrid().cellSize) / 2.0f;
  const Rect view = list.Transform().Inverse().Apply(list.View());
  // A picture can touch the view only if its cell's centre lies between these two corners.
  const Vec2 low = (view.Min() - reach.Max()) / half;
  const Vec2 high = (view.Max() - reach.Min()) / half;
  // The rows are held to those that have tiles: the first key has the highest row, the last key
  // the lowest.
  const int firstRow = std::min(CeilToInt(high.y), RowOf(tiles.begin()->first));
  const int lastRow = std::max(FloorToInt(low.y - 1), RowOf(tiles.rbegin()->first));

  for (int row = firstRow; row >= lastRow; --row) {
    // As x - y equals 2x - row, x is half of row plus the centre's x: in row 4, centres from -3 to
    // 3 give x from 0 to 4.
    const int firstX = FloorToInt((row + low.x) / 2);
    const int lastX = CeilToInt((row + high.x) / 2);
    // The lowest z makes the search start before every tile of that cell.
    for (auto at = tiles.lower_bound({firstX, row - firstX, INT_MIN});
         at != tiles.end() && RowOf(at->first) == row && at->first.x <= lastX; ++at) {
      const auto& [cell, tile] = *at;
      Rect area = tile.picture->Bounds();
      area.x += (cell.x - cell.y) * half.x + tile.offset.x;
      area.y += (row + 1) * half.y + tile.offset.y;
      list.AddPicture(tile.picture.Get(), area, tile.color * color, look);
    }
  }
}

void TileMap::Widen(const Tile& tile) {
  reach = Union(reach, Affine{.origin = tile.offset}.Apply(tile.picture->Bounds()));
}

}  // namespace fern::platform
