#pragma once

#include "persistence/base_storage.h"

namespace fern {

class LevelConfig;
class LevelPersistentData;
class MapStatistics;

// The store of one map: it makes the save from the level's configuration, or fits an existing one to it.
class LevelPersistentController : public BaseStorage {
 public:
  LevelPersistentController();
  explicit LevelPersistentController(const Ptr<LevelConfig>& config);

  void Unload();

  Ptr<LevelPersistentData> data;
  Ptr<LevelConfig> lc;
  Ptr<MapStatistics> statistics;  // empty without a configuration
  bool IsUnlocked(int groupId) const;

 private:
  BaseData* bData() const override;
};

}  // namespace fern
