/*
 * Indexes the level's sprites by cell, as pointers into the asset, which must outlive them.
 */
#include "config/levels/sprite_config.h"

#include "map/asset/level_configuration.h"

namespace fern {

SpriteConfig::SpriteConfig(const LevelConfiguration& asset) {
  for (const SpriteData& data : asset.sprites) spriteMap.Set(Cell(data.coordinate), &data);
}

std::vector<const SpriteData*> SpriteConfig::GetSpriteDatas(const std::vector<Cell>& coordinates) const {
  std::vector<const SpriteData*> sprites;
  for (const Cell& coordinate : coordinates) {
    // The result can be shorter than the input, so positions in the two need not correspond.
    if (const SpriteData* data = GetSpriteData(coordinate)) sprites.push_back(data);
  }
  return sprites;
}

}  // namespace fern
