/*
 * Reads the plot table into lookups and a price-ordered list, and keeps a model of the plots still
 * locked on the current map. UnlockPlotSystem rebuilds that model when the scene is set or a
 * relevant coin, map or unlock message arrives, taking the locked ids from GroupLogic each time.
 * Init has to run for the messages to be heard, and SetSceneManager supplies the scene without
 * which a rebuild does nothing.
 */
#include "map/plots/unlock_plot_system.h"

#include <algorithm>

#include "base/format.h"
#include "base/parse.h"
#include "config/base_config.h"
#include "config/table_row.h"
#include "core/game_server.h"
#include "level/level_persistent_controller.h"
#include "level/level_persistent_data.h"
#include "map/map.h"
#include "map/map_logic.h"
#include "map/messages.h"
#include "map/scene_manager.h"
#include "persistence/levels/level_cache_manager.h"
#include "persistence/messages.h"
#include "persistence/player/coin_type.h"

namespace fern {
namespace {

using Condition = UnlockPlotConditionType;
using Kind = UnlockPlotTableData::PlotGroupType;

}  // namespace

// UnlockPlotData: the rows.

void UnlockPlotData::Init() {
  m_groupID_To_TableID_Dic.Clear();
  m_tableID_To_TableData_Dic.Clear();
  m_populationUnlockPlotList.clear();
  for (const TableRow& row : TableRow::All(TABLE_NAME)) {
    UnlockPlotTableData data(row);
    // Copied out because data is moved into the map below, while the id is still needed as its
    // key.
    const std::string tableId = data.tableID;
    m_groupID_To_TableID_Dic.Set(data.groupID, tableId);
    m_tableID_To_TableData_Dic.Set(tableId, std::move(data));
  }
  // The list points into the map's values, so it is filled only once the map is complete.
  for (const auto& [id, data] : m_tableID_To_TableData_Dic) {
    if (data.plotGroupType == Kind::POPULATION && data.Population()) m_populationUnlockPlotList.push_back(&data);
  }
  // Cheapest first; equal prices keep the table's order.
  std::vector<std::pair<const UnlockPlotTableData*, size_t>> byPrice;
  // std::ranges::sort does not keep the order of equal elements, so each row carries its index to
  // settle ties.
  for (const UnlockPlotTableData* row : m_populationUnlockPlotList) byPrice.emplace_back(row, byPrice.size());
  std::ranges::sort(byPrice, [](const auto& a, const auto& b) {
    if (UnlockPlotTableDataComparer()(a.first, b.first)) return true;
    if (UnlockPlotTableDataComparer()(b.first, a.first)) return false;
    return a.second < b.second;
  });
  for (size_t i = 0; i < byPrice.size(); ++i) m_populationUnlockPlotList[i] = byPrice[i].first;
}

const UnlockPlotTableData* UnlockPlotData::GetTableDataByGroupID(int groupId) const {
  const std::string* tableId = m_groupID_To_TableID_Dic.Find(groupId);
  return tableId ? GetTableDataByTableID(*tableId) : nullptr;
}

// With a population of 100 and shut plots at 50, 120 and 200, the result holds the 50 and the 120.
// The set is shared between calls, so the next call overwrites what an earlier one returned.
const OrderedSet<int>& UnlockPlotData::GetPopulationUnlockNextGroupID(int currentPopulation, const GroupLogic& groups) {
  m_result.Clear();
  for (const UnlockPlotTableData* row : m_populationUnlockPlotList) {
    if (groups.IsUnlocked(row->groupID)) continue;
    m_result.Add(row->groupID);
    if (*row->Population() > static_cast<float>(currentPopulation)) break;
  }
  return m_result;
}

// UnlockPlotModel: the locked plots.

void UnlockPlotModel::Init() {
  m_hudShowCount = BaseSetting(15, 4);
  specialGroupIDs.clear();
  for (int slot = 1; slot <= 5; ++slot) {
    const MaybeText text = BaseConfig(16).Get(Format("Parameter{0}", slot));
    const int groupId = TryParseInt(text).value_or(0);
    if (text && groupId >= 0) specialGroupIDs.push_back(groupId);
  }
}

void UnlockPlotModel::UpdateData(std::vector<GroupLogic::GroupIdData> list) {
  groupDatas = std::move(list);
  // The order decides which ordinary plots the homeland shows: the lowest ids come first.
  std::ranges::sort(groupDatas, {}, &GroupLogic::GroupIdData::groupId);
}

// Special plots do not use up the limit. With a limit of 2, special plot 9 and locked plots 2, 4,
// 7 and 9, the result is 2, 4 and 9.
const std::vector<GroupLogic::GroupIdData>& UnlockPlotModel::GetHomelandUnlockPlotDatas() {
  _showingDatas.clear();
  int ordinary = 0;
  for (const GroupLogic::GroupIdData& plot : groupDatas) {
    if (std::ranges::find(specialGroupIDs, plot.groupId) != specialGroupIDs.end()) {
      _showingDatas.push_back(plot);
    } else if (ordinary < m_hudShowCount) {
      _showingDatas.push_back(plot);
      ++ordinary;
    }
  }
  return _showingDatas;
}

const GroupLogic::GroupIdData* UnlockPlotModel::GetGroupDataByID(int groupId) const {
  const auto found = std::ranges::find(groupDatas, groupId, &GroupLogic::GroupIdData::groupId);
  // Points into groupDatas, so it holds only until the next UpdateData or Release.
  return found == groupDatas.end() ? nullptr : &*found;
}

void UnlockPlotModel::Release() {
  groupDatas = {};
  _showingDatas = {};
}

// UnlockPlotSystem: the service.

UnlockPlotSystem::UnlockPlotSystem() { m_model.Init(); }

void UnlockPlotSystem::Init() {
  // A second call would otherwise subscribe the same handlers twice.
  if (m_hasInit) return;
  subscriptions.Add(MSG_COIN_MODIFY_VALUE, {this, &UnlockPlotSystem::UpDatePopulationValueFunc});
  subscriptions.Add(MSG_MAP_EMBED, {this, &UnlockPlotSystem::MapEmbedFunc});
  // Also when a plot opens, so that a plot that waits for it can be bought at once.
  subscriptions.Add(MSG_MAP_NOTIFY_ON_CELL_UNLOCKED, {this, &UnlockPlotSystem::OnPlotUnlocked});
  m_hasInit = true;
}

void UnlockPlotSystem::Release() {
  m_hasInit = false;
  m_sceneManager = nullptr;
  subscriptions.Clear();
}

void UnlockPlotSystem::SetSceneManager(const Ptr<SceneManager>& scene, int levelType) {
  // A null scene leaves the former one in place, while the level type is replaced either way.
  if (scene) m_sceneManager = scene;
  m_currentLevelType = levelType;
  UpdateUnlockPlotData();
}

void UnlockPlotSystem::UpdateUnlockPlotData() {
  // If the map, its groups or their save are absent, the previous lists stay as they are.
  if (!m_sceneManager || !m_sceneManager->map) return;
  const Ptr<GroupLogic>& groups = m_sceneManager->map->logic->groupLogic;
  if (!groups || !groups->dataController) return;
  std::vector<GroupLogic::GroupIdData> locked;
  for (const int groupId : groups->LockGroups()) locked.push_back(groups->GetConfig(groupId));
  m_model.UpdateData(std::move(locked));
  if (m_currentLevelType == GAME_LEVEL_TYPE_HOMELAND) m_model.GetHomelandUnlockPlotDatas();
}

void UnlockPlotSystem::UpDatePopulationValueFunc(int64_t figure, int /*amount*/) {
  const auto currency = static_cast<CoinTypeEnum>(figure);
  if (currency == CoinTypeEnum::DragonPower || currency == CoinTypeEnum::Magic_Heroic) UpdateUnlockPlotData();
}

void UnlockPlotSystem::MapEmbedFunc(RectInt /*cells*/, int /*articleId*/, int /*groupId*/) { UpdateUnlockPlotData(); }

void UnlockPlotSystem::OnPlotUnlocked(int /*levelId*/, int /*groupId*/) { UpdateUnlockPlotData(); }

int UnlockPlotSystem::GetUnlockPaymentPlotCount() const {
  const Ptr<ILevelCacheProxy>& levels = GameServer::GetInstance().levelPersist;
  const Ptr<LevelPersistentController> homeland = levels ? levels->homeland() : nullptr;
  if (!homeland || !homeland->data) return -1;
  int count = 0;
  for (const int groupId : homeland->data->unLockedGroups) {
    // Stops early once the count reaches the number of paid plots.
    if (count == static_cast<int>(m_paymentPlotIDs.size())) break;
    if (std::ranges::find(m_paymentPlotIDs, groupId) != m_paymentPlotIDs.end()) ++count;
  }
  return count;
}

// Empties the plot lists; the table rows and the settings read in the constructor stay.
void UnlockPlotSystem::ChangeUser() { m_model.Release(); }

}  // namespace fern
