#pragma once

#include <vector>

#include "base/geometry.h"
#include "base/ordered_map.h"
#include "persistence/base_storage.h"

namespace fern {

class BaseSpriteData;
class CellProxy;
class LevelConfig;
class LevelPersistentData;
class MapStatistics;
struct SpriteData;

// The store of one map: it makes the save from the level's configuration, or fits an existing one to it.
class LevelPersistentController : public BaseStorage {
 public:
  // The first is a blank stand-in, without cells.
  LevelPersistentController();
  explicit LevelPersistentController(const Ptr<LevelConfig>& config);

  void OnLevelLoaded();
  void Unload();
  // Takes the save out of the archive, so that the next visit starts afresh. Later syncs do nothing.
  void Destory() override;

  // Plots.
  bool IsUnlocked(int groupId) const;
  const std::vector<int>& unlockedGroupIds() const;
  void AddUnlockGroup(int groupId);
  bool HasBeenPreviewed(int groupId) const;
  // False when it was previewed before.
  bool AddPreviewGroupId(int groupId);
  // The cell takes its authored state.
  void OnCellUnlock(Cell cell);

  // Sprite records.
  void AddSpriteData(const Ptr<BaseSpriteData>& record);
  void RemoveSpriteData(const Ptr<BaseSpriteData>& record);
  Ptr<BaseSpriteData> GetSpriteDataFromConfig(const SpriteData& sprite) const;

  Ptr<LevelPersistentData> data;
  Ptr<LevelConfig> lc;
  Ptr<MapStatistics> statistics;  // empty without a configuration
  OrderedMap<Cell, Ptr<CellProxy>> proxyDict;
  // The cell at a coordinate, or null. Every article asks for its cells each frame, so those that the configuration
  // made are also kept in a grid; cells added later are looked up by hash.
  CellProxy* FindCell(Cell cell) const;

 private:
  BaseData* bData() const override;
  void FirstCreateData() override;
  void OnLoadData() override;
  void ParseData() override;
  void SerializeRunTimeData() override;

  void CreateCell(CellProxy& cell);
  void AddConfiguredSprite(Cell cell);
  void IndexCells();

  bool hasDestroy = false;
  RectInt cellArea;                  // the least rectangle round the cells, when they fill enough of it
  std::vector<CellProxy*> cellGrid;  // row by row from its lowest corner; held by proxyDict
  int indexedCells = 0;              // while proxyDict holds as many, the grid holds them all
};

}  // namespace fern
