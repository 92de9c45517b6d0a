#pragma once

#include <unordered_set>

#include "base/object.h"

namespace fern {
class BaseSpriteData;
class CellModelData;
class LevelConfig;
class LevelPersistentData;
}  // namespace fern

namespace fern::Patch {

class Command;

// Applies one release's cell commands to a map's save. However many of them move a cell, an article moves only once.
class CellExecutor {
 public:
  CellExecutor(const LevelConfig& levelConfig, LevelPersistentData& mapSave) : config(levelConfig), save(mapSave) {}

  // To every cell for which the command's condition holds.
  void Execute(const Command& command);

 private:
  void Move(const Command& command, CellModelData& cell);
  Ptr<BaseSpriteData> TakeUnmovedSprite(const CellModelData& cell);
  void ChangeTotalCure(const Command& command, CellModelData& cell) const;
  int NewTotalCure(const Command& command, const CellModelData& cell) const;

  const LevelConfig& config;
  LevelPersistentData& save;
  std::unordered_set<Ptr<BaseSpriteData>> movedSprites;
};

}  // namespace fern::Patch
