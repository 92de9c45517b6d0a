#pragma once

#include "base/geometry.h"
#include "base/ordered_map.h"
#include "persistence/base_storage.h"

namespace fern {

class CellProxy;
class LevelConfig;
class LevelPersistentData;
class MapStatistics;

// The store of one map: it makes the save from the level's configuration, or fits an existing one to it.
class LevelPersistentController : public BaseStorage {
 public:
  LevelPersistentController();
  explicit LevelPersistentController(const Ptr<LevelConfig>& config);

  void Unload();
  void OnLevelLoaded();
  void OnCellUnlock(Cell cell);
  bool IsUnlocked(int groupId) const;

  Ptr<LevelPersistentData> data;
  Ptr<LevelConfig> lc;
  Ptr<MapStatistics> statistics;  // empty without a configuration
  OrderedMap<Cell, Ptr<CellProxy>> proxyDict;

 private:
  BaseData* bData() const override;
};

}  // namespace fern
