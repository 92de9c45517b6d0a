#pragma once

#include <vector>

#include "base/geometry.h"
#include "base/ordered_map.h"

namespace fern {

struct LevelConfiguration;
struct SpriteData;

// The sprites that a level starts with, by cell.
class SpriteConfig {
 public:
  explicit SpriteConfig(const LevelConfiguration& asset);

  // Null for an empty cell.
  const SpriteData* GetSpriteData(Cell coordinate) const { return spriteMap.GetOr(coordinate); }
  // Passes over empty cells.
  std::vector<const SpriteData*> GetSpriteDatas(const std::vector<Cell>& coordinates) const;

  OrderedMap<Cell, const SpriteData*> spriteMap;
};

}  // namespace fern
