#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/object.h"
#include "base/ordered_map.h"
#include "core/change_user.h"

namespace fern {

// One of a level's extra drops of crops, and the chain of the book that it serves.
struct CropDropItem {
  CropDropItem(int dropId, int chainId) : DropID(dropId), ChainID(chainId) {}
  // Slot n, from 1, of the level's row.
  CropDropItem(const std::string& levelId, int slot);

  int DropID = 0;
  int ChainID = 0;
};

// What one level's crops give besides: the drop of one chain that the player has not completed, kept until it is.
class CropDropLevelData {
 public:
  explicit CropDropLevelData(const std::string& levelId);

  // None once every chain is complete.
  std::optional<CropDropItem> GetCurrentItem();

 private:
  void Init();
  void TryChangeChain();
  void ChangeChain();
  bool PointsIntoList() const { return curIndex >= 0 && curIndex < static_cast<int>(nonAchieveList.size()); }

  std::vector<CropDropItem> achieveList;
  std::vector<CropDropItem> nonAchieveList;
  int curIndex = -1;
  bool isInit = false;
};

class ITableCropDropCache : public IChangeUser {
 public:
  // None for a level without extra drops, or when its chains are all complete.
  virtual std::optional<CropDropItem> GetCropDrop(int levelID) = 0;
};

// The extra drops of crops on each level. They follow the signed-in player's book, and are found again at each start.
class CropDropTableDataCache : public Object, public ITableCropDropCache {
 public:
  void CacheConfig();
  std::optional<CropDropItem> GetCropDrop(int levelID) override;
  void ChangeUser() override;

 private:
  OrderedMap<int, CropDropLevelData> data;
};

}  // namespace fern
