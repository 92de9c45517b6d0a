#pragma once

#include <map>

#include "base/color.h"
#include "base/geometry.h"
#include "platform/draw/renderer.h"

namespace fern::platform {

class Grid;
class Picture;

// One layer of tiles on the grid of its node or of an ancestor. A tile's pivot lies on the centre of its cell. Tiles
// are drawn from the back of the grid to its front, and their alpha is opacity whatever the material.
class TileMap : public Renderer {
 public:
  void Describe(Fields& fields) override;

  // Throws NullError when there is none.
  Grid& GetGrid() const;

  // No picture removes the tile.
  void SetTile(Cell3 cell, const Ptr<Picture>& picture);
  Ptr<Picture> GetTile(Cell3 cell) const;
  bool HasTile(Cell3 cell) const { return tiles.contains(cell); }
  int TileCount() const { return static_cast<int>(tiles.size()); }
  void ClearAllTiles() { tiles.clear(); }

  // These do nothing, or give the default, where there is no tile.
  void SetOffset(Cell3 cell, Vec2 offset);
  Color GetColor(Cell3 cell) const;
  void SetColor(Cell3 cell, Color value);
  // A locked tile ignores SetColor. Tiles start unlocked.
  void SetColorLocked(Cell3 cell, bool locked);

  Rect LocalBounds() const override { return kEverywhere; }
  void Draw(DrawList& list) override;

  Color color;

 private:
  struct Tile {
    Ptr<Picture> picture;
    Vec2 offset{0, 0};
    Color color;
    bool colorLocked = false;
  };
  // By diagonal row from the back, then along the row, so that the cells in view are a range of each row.
  struct BackToFront {
    bool operator()(Cell3 a, Cell3 b) const;
  };

  void Widen(const Tile& tile);

  std::map<Cell3, Tile, BackToFront> tiles;
  Rect reach;  // round every tile's picture, from its cell's centre
};

}  // namespace fern::platform
