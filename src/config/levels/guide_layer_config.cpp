/*
 * Builds tutorial layers from the comma-separated entries on the cells; cells join a layer in the
 * asset's order, which decides the two that GetAreaCenter averages.
 */
#include "config/levels/guide_layer_config.h"

#include "base/lists.h"
#include "base/parse.h"
#include "map/asset/level_configuration.h"

namespace fern {

// Needs at least one cell, which AddEntry gives each layer it makes. Cells (2, 4) and (5, 8) give
// (3.5, 6).
Vec2 GuideLayer::GetAreaCenter() const { return Vec2(coordinates.front() + coordinates.back()) / 2.0f; }

GuideCellStatus GuideLayer::GetStatus(Cell coordinate) const {
  if (!Contains(coordinates, coordinate)) return GuideCellStatus::Invalid;
  // A cell marked as both start and end counts as the start.
  if (coordinate == start) return GuideCellStatus::Start;
  return coordinate == end ? GuideCellStatus::End : GuideCellStatus::Normal;
}

GuideLayerConfig::GuideLayerConfig(const LevelConfiguration& asset) {
  for (const CellData& data : asset.map.cells) {
    for (const std::string_view entry : SplitNonEmpty(data.guideLayer, ',')) AddEntry(entry, Cell(data.coordinate));
  }
}

void GuideLayerConfig::AddEntry(std::string_view entry, Cell coordinate) {
  const std::vector<std::string_view> parts = Split(entry, '_');
  GuideLayer& layer = guideLayers.GetOrAdd(ParseInt(parts[0]));
  layer.coordinates.push_back(coordinate);
  // "3" has one part and is done here; "3_s" goes on to become the start of layer 3.
  if (parts.size() != 2) return;
  if (parts[1] == "s") layer.start = coordinate;
  if (parts[1] == "e") layer.end = coordinate;
}

GuideCellStatus GuideLayerConfig::GetStatus(int layerId, Cell coordinate) const {
  const GuideLayer* layer = getLayer(layerId);
  return layer ? layer->GetStatus(coordinate) : GuideCellStatus::Normal;
}

}  // namespace fern
