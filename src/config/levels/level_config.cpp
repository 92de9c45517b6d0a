/*
 * Builds every index from the same asset, and joins groups, sprites and article rows to list
 * treasures.
 */
#include "config/levels/level_config.h"

#include "config/table_row.h"
#include "core/game_constants.h"
#include "map/asset/level_configuration.h"

namespace fern {

// Members are initialised in the order the header declares them; unlock reads group, so group must
// stay declared before it.
LevelConfig::LevelConfig(const Ptr<LevelConfiguration>& asset)
    : levelId(asset->level.levelId),
      levelAsset(asset),
      cell(*asset),
      group(*asset),
      sprite(*asset),
      unlock(group),
      drop(*asset),
      guide(*asset) {}

std::vector<int> LevelConfig::GetGroupSpriteConfig(int groupId) const {
  std::vector<int> treasures;
  for (const SpriteData* placed : sprite.GetSpriteDatas(group.GetCoordinate(groupId))) {
    const int64_t type = TableRow("table_article", placed->articleId).Long("ArticleType", 0);
    // ArticleType is a bit mask, so an article can be a treasure and something else too.
    if (type & GameConstants::SPRITE_ARTICLE_TREASURE) treasures.push_back(placed->articleId);
  }
  return treasures;
}

}  // namespace fern
