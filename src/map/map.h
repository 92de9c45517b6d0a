#pragma once

#include <string_view>

#include "base/color.h"
#include "base/geometry.h"
#include "base/object.h"
#include "map/cell_state.h"

namespace fern {

namespace platform {
class Grid;
class Picture;
class TileMap;
}  // namespace platform

class LevelConfig;
class MapLogic;

// The visible ground of the open map. Pollution shows as a front tile that has faded to reveal the dead ground below.
class Map : public Object {
 public:
  static constexpr std::string_view kFrontLayer = "TileFrontLayer";

  Map();

  void LoadFormMapData(const Ptr<LevelConfig>& level, const Ref<platform::Grid>& mapGrid);
  void Release();

  // Paints a cell for a state.
  void Purify(Cell cell, CellState state);
  void SetColor(Cell3 cell, Color color);
  void SetColor(const Ref<platform::TileMap>& layer, Cell3 cell, Color color);
  // Only the front layer answers.
  Ptr<platform::Picture> GetTile(std::string_view layerName, Cell cell) const;

  const Ptr<MapLogic> logic;
  Ref<platform::Grid> grid;
  Ref<platform::TileMap> tilemap;  // the lowest layer
  Ref<platform::TileMap> frontTileMap;
};

}  // namespace fern
