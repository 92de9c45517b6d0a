#pragma once

#include <string_view>
#include <vector>

#include "base/geometry.h"
#include "base/ordered_map.h"

namespace fern {

struct LevelConfiguration;

enum class GuideCellStatus { Normal, Invalid, Start, End };

// The cells that one tutorial step plays on.
struct GuideLayer {
  // Halfway between the first and the last cell.
  Vec2 GetAreaCenter() const;
  GuideCellStatus GetStatus(Cell coordinate) const;

  std::vector<Cell> coordinates;
  Cell start{0, 0};
  Cell end{0, 0};
};

// The tutorial layers that are marked on a level's cells.
class GuideLayerConfig {
 public:
  explicit GuideLayerConfig(const LevelConfiguration& asset);

  // For an unknown layer these give null, throw KeyError and give Normal.
  const GuideLayer* getLayer(int layerId) const { return guideLayers.Find(layerId); }
  Vec2 GetAreaCenter(int layerId) const { return guideLayers.At(layerId).GetAreaCenter(); }
  GuideCellStatus GetStatus(int layerId, Cell coordinate) const;

  OrderedMap<int, GuideLayer> guideLayers;

 private:
  // An entry is a layer id, which "_s" or "_e" may follow to mark the start or the end.
  void AddEntry(std::string_view entry, Cell coordinate);
};

}  // namespace fern
