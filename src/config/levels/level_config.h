#pragma once

#include <vector>

#include "base/object.h"
#include "config/levels/cell_config.h"
#include "config/levels/drop_postion.h"
#include "config/levels/group_config.h"
#include "config/levels/guide_layer_config.h"
#include "config/levels/sprite_config.h"
#include "config/levels/unlock_config.h"

namespace fern {

// A level's asset, indexed by cell and by cloud group and joined with its table rows. It never changes and knows
// nothing of the player's progress.
class LevelConfig : public Object {
 public:
  explicit LevelConfig(const Ptr<LevelConfiguration>& asset);

  // The article ids of the treasures that are placed on a group's cells.
  std::vector<int> GetGroupSpriteConfig(int groupId) const;

  const int levelId;
  const Ptr<LevelConfiguration> levelAsset;  // the parts below point into it
  const CellConfig cell;
  const GroupConfig group;
  const SpriteConfig sprite;
  const UnlockConfig unlock;
  const DropPostion drop;
  const GuideLayerConfig guide;
};

}  // namespace fern
