#pragma once

#include <vector>

#include "base/geometry.h"
#include "base/ordered_map.h"
#include "base/ordered_set.h"
#include "core/bus/subscriptions.h"
#include "core/singleton.h"
#include "map/plots/group_logic.h"
#include "map/plots/unlock_plot_table_data.h"

namespace fern {

class SceneManager;
class UnlockPlotSystem;

// Every row of table_level_cloudgroup, read once.
class UnlockPlotData {
 public:
  static constexpr const char* TABLE_NAME = "table_level_cloudgroup";

  UnlockPlotData() { Init(); }
  void Init();

  // Null for an id without a row. Group ids are taken across all levels, the last row winning.
  const UnlockPlotTableData* GetTableDataByGroupID(int groupId) const;
  const UnlockPlotTableData* GetTableDataByTableID(std::string_view tableId) const {
    return m_tableID_To_TableData_Dic.Find(tableId);
  }
  // The population plots still shut on the map, cheapest first, up to the first that the population cannot pay for.
  const OrderedSet<int>& GetPopulationUnlockNextGroupID(int currentPopulation, const GroupLogic& groups);

 private:
  OrderedMap<int, std::string> m_groupID_To_TableID_Dic;
  OrderedMap<std::string, UnlockPlotTableData> m_tableID_To_TableData_Dic;
  std::vector<const UnlockPlotTableData*> m_populationUnlockPlotList;
  OrderedSet<int> m_result;
};

// The locked plots of the open map, by group id.
class UnlockPlotModel {
 public:
  void Init();
  void UpdateData(std::vector<GroupLogic::GroupIdData> list);
  // The special plots, and as many others as the homeland shows.
  const std::vector<GroupLogic::GroupIdData>& GetHomelandUnlockPlotDatas();
  const std::vector<GroupLogic::GroupIdData>& GetAllUnlockPlotDatas() const { return groupDatas; }
  const GroupLogic::GroupIdData* GetGroupDataByID(int groupId) const;
  bool LockedGroupsContainsID(int groupId) const { return GetGroupDataByID(groupId) != nullptr; }
  const std::vector<GroupLogic::GroupIdData>& ShowingDatas() const { return _showingDatas; }
  void Release();

 private:
  int m_hudShowCount = 4;
  std::vector<int> specialGroupIDs;
  std::vector<GroupLogic::GroupIdData> _showingDatas;
  std::vector<GroupLogic::GroupIdData> groupDatas;
};

// Holds the rows of every map's plots, and tells the interface which plots of the open map are still locked.
class UnlockPlotSystem : public SingletonObject<UnlockPlotSystem> {
 public:
  static constexpr int GAME_LEVEL_TYPE_HOMELAND = 1;

  UnlockPlotSystem();

  // Listens from now on to what can change the list; only the first call does anything until Release.
  void Init();
  void Release();
  void SetSceneManager(const Ptr<SceneManager>& scene, int levelType);
  void ReleaseSceneManager() { m_sceneManager = nullptr; }

  void UpdateUnlockPlotData();
  void UpdateUnlockPlotSystem() { UpdateUnlockPlotData(); }

  const UnlockPlotTableData* GetTableDataByGroupID(int groupId) const { return m_data.GetTableDataByGroupID(groupId); }
  const UnlockPlotTableData* GetTableDataByTableID(std::string_view tableId) const {
    return m_data.GetTableDataByTableID(tableId);
  }
  // An id that is no plot of the open map counts as unlocked.
  bool GetGroupHasUnlockOrNot(int groupId) const { return !m_model.LockedGroupsContainsID(groupId); }
  // How many of the homeland's paid plots are open; -1 while its save is not there.
  int GetUnlockPaymentPlotCount() const;
  UnlockPlotData& Data() { return m_data; }
  UnlockPlotModel& Model() { return m_model; }

  void ChangeUser() override;

 private:
  void UpDatePopulationValueFunc(int64_t figure, int amount);
  void MapEmbedFunc(RectInt cells, int articleId, int groupId);
  void OnPlotUnlocked(int levelId, int groupId);

  UnlockPlotModel m_model;
  UnlockPlotData m_data;
  Ref<SceneManager> m_sceneManager;
  int m_currentLevelType = -1;
  std::vector<int> m_paymentPlotIDs{4, 11, 98};
  bool m_hasInit = false;
  Subscriptions subscriptions;
};

}  // namespace fern
