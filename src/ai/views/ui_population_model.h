#pragma once

#include <array>
#include <map>
#include <vector>

#include "base/object.h"
#include "base/ordered_map.h"

namespace fern {

class BaseSprite;
class CreatureTableData;
class UIPopulationPresenter;

// The creature or article row of a listed sprite; at most one is set.
struct PopulationRow {
  Ptr<CreatureTableData> creature;
  int articleId = -1;
  explicit operator bool() const { return creature || articleId >= 0; }
};

// Counts the creatures and the mergeable articles of the current map, by chain group and table id, and what they are
// worth in population.
class UIPopulationModel : public Object {
 public:
  using SpriteIds = std::vector<int>;
  using GroupData = std::map<int, SpriteIds>;  // table id to sprite ids, in the order the sprites were met

  explicit UIPopulationModel(UIPopulationPresenter* presenter = nullptr) : m_presenter(presenter) {}

  // Counts afresh, and brings the population currency to the counted value.
  void GetPopulationData();
  int GetAllPopulationValue() const;
  int GetAllPersonCount() const;

  const std::vector<int>& GetMergeGroupIDList() const { return m_mergeGroupIDList; }
  // Empty when the group is not on the map.
  const GroupData* GetGroupDataOfSameMergeID(int mergeGroupId) const;
  const std::map<int, GroupData>& GetDiffMergeGroupData() const { return m_diffMergerGorupDic; }
  Ptr<BaseSprite> GetBaseSprite(int spriteId) const;
  // The row of a counted sprite, by what the sprite table says the table id is.
  PopulationRow GetTableData(int tableId, int spriteId) const;
  // The row of the first counted sprite of that table id.
  PopulationRow GetCreatureTableDataByCharacterID(int tableId) const;
  bool GetSpriteCountByCharacterID(int tableId, int& count) const;
  // Takes the first n sprites of the table id out of its list; false, taking none, when there are fewer.
  bool GetSpriteIDListByMergeType(int n, int tableId, SpriteIds& spriteIds);

  // The chain group of a table id; 0 when its merge row gives none.
  static int ChainGroupOf(int tableId);

 private:
  void Count(const Ptr<BaseSprite>& sprite);
  SpriteIds* ListOf(int tableId);

  UIPopulationPresenter* m_presenter;
  OrderedMap<int, Ptr<BaseSprite>> m_mergeableSpriteDic;
  std::map<int, GroupData> m_diffMergerGorupDic;
  std::vector<int> m_mergeGroupIDList;
};

}  // namespace fern
