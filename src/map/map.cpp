/*
 * Paints the ground by cell state. Purify finds the cell through logic, FrontAlpha turns the state
 * into an opacity, and SetColor writes it as a white tint on the front layer. LoadFormMapData must
 * come first, as it finds the layers and sets up logic; Purify also needs logic to have been given
 * its controller, because the cell lookup goes through it.
 */
#include "map/map.h"

#include "core/logger.h"
#include "map/asset/level_configuration.h"
#include "map/cell_proxy.h"
#include "map/map_logic.h"
#include "platform/draw/grid.h"
#include "platform/draw/tile_map.h"
#include "platform/scene/node.h"

namespace fern {
namespace {

// Above zero, so a trace of the front tile remains, unlike Serious, which hides it wholly.
constexpr float kPollutedAlpha = 0.1f;

// Nothing where the state leaves the colour as it is.
std::optional<float> FrontAlpha(CellState state, const CellProxy& cell) {
  switch (state) {
    case CellState::Normal: return 1;
    case CellState::Infected:
    case CellState::Beleaguer: return kPollutedAlpha;
    case CellState::Serious: return 0;
    // An inlay cell looks healthy until its cure value reaches 1: at 0 the tile is opaque, at 1 it
    // fades to 0.1.
    case CellState::Embedded: return cell.cure.Data() >= 1 ? kPollutedAlpha : 1;
    default: return std::nullopt;
  }
}

}  // namespace

Map::Map() : logic(Make<MapLogic>()) {}

void Map::LoadFormMapData(const Ptr<LevelConfig>& level, const Ref<platform::Grid>& mapGrid) {
  grid = mapGrid;
  for (const Ref<platform::TileMap>& layer : grid->GetNode().GetComponentsInChildren<platform::TileMap>()) {
    // The first layer found is kept as tilemap, the fallback for painting.
    if (!tilemap) tilemap = layer;
    layer->material = Make<platform::Material>("Terrain/TMTopography");
    if (layer->SortingLayerName() == kFrontLayer) frontTileMap = layer;
  }
  logic->LoadFromConfiguration(level);
}

void Map::Release() {
  if (grid) grid->GetNode().Destroy();
  logic->Release();
}

void Map::Purify(Cell cell, CellState state) {
  const CellProxy* proxy = logic->GetCell(cell);
  if (!proxy) return;
  // A locked cell is painted as the state it is configured with: Locked over Infected gives 0.1.
  // If the configured state has no opacity either, the colour stays untouched.
  const std::optional<float> alpha = FrontAlpha(state == CellState::Locked ? proxy->config.state : state, *proxy);
  if (alpha) SetColor({cell, 0}, Color::White().WithAlpha(*alpha));
}

void Map::SetColor(Cell3 cell, Color color) {
  // A test level may lack the front layer; its lowest layer shows the state instead.
  if (!frontTileMap) {
    Logger::Log("这个是测试关卡。。。。。");
    return SetColor(tilemap, cell, color);
  }
  SetColor(frontTileMap, cell, color);
}

void Map::SetColor(const Ref<platform::TileMap>& layer, Cell3 cell, Color color) {
  if (!layer) return;
  // The lock is lifted just for this write and put back afterwards, so the tint stays as painted.
  layer->SetColorLocked(cell, false);
  layer->SetColor(cell, color);
  layer->SetColorLocked(cell, true);
}

Ptr<platform::Picture> Map::GetTile(std::string_view layerName, Cell cell) const {
  return layerName == kFrontLayer && frontTileMap ? frontTileMap->GetTile({cell, 0}) : nullptr;
}

}  // namespace fern
