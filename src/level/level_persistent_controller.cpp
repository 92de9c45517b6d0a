/*
 * Builds and keeps the save of one map, pairing every configured coordinate with a CellProxy and a
 * cell record. A new save is filled by FirstCreateData from the configuration; an existing one
 * goes through OnLoadData, which matches saved cells to proxies and adds what the save lacks.
 * ParseData relies on either of them having given the proxies their data. SerializeRunTimeData
 * goes the other way and gathers the running state back into the save. Cell lookups run through a
 * grid built by IndexCells, with the ordered map as the fallback.
 */
#include "level/level_persistent_controller.h"

#include <algorithm>
#include <cstdint>

#include "base/errors.h"
#include "config/levels/level_config.h"
#include "core/game_constants.h"
#include "core/game_server.h"
#include "core/logger.h"
#include "core/time/time_helper.h"
#include "level/level_persistent_data.h"
#include "map/asset/level_configuration.h"
#include "map/cell_model_data.h"
#include "map/cell_proxy.h"
#include "map/global_grid.h"
#include "map/map_statistics.h"
#include "merge/normal_article_data.h"
#include "persistence/patch/command_manager.h"
#include "sprites/data/bubble_sprite_data.h"
#include "sprites/sprite_proxy.h"

namespace fern {

LevelPersistentController::LevelPersistentController() : data(Make<LevelPersistentData>()) {}

LevelPersistentController::LevelPersistentController(const Ptr<LevelConfig>& config)
    : data(Make<LevelPersistentData>()), lc(config) {
  for (const CellData* cell : lc->cell.GetCells()) {
    const Cell coordinate(cell->coordinate.x, cell->coordinate.y);
    proxyDict.Add(coordinate, Make<CellProxy>(coordinate, *cell));
  }
  // Has to follow the loop, because the grid is sized from the cells' extent and points at the
  // proxies in proxyDict.
  IndexCells();
  statistics = Make<MapStatistics>(*this);
}

// Finds the bounding rectangle in one pass and fills the grid in a second. With cells (2,3) and
// (5,4) the area is 4 by 2, so 8 slots against a limit of 5 * 2 = 10, and a grid is made; (5,4)
// lands in slot (4-3)*4 + (5-2) = 7.
void LevelPersistentController::IndexCells() {
  // A map of a few scattered cells would make a grid of mostly holes; such a one is only hashed.
  constexpr int kHolesPerCell = 4;
  CellProxy::CellsChanged();
  // Resetting first means that both early returns below leave an empty grid, which sends FindCell
  // to the map.
  cellArea = {};
  cellGrid.clear();
  indexedCells = 0;
  if (proxyDict.Empty()) return;
  Cell low = proxyDict.begin()->first;
  Cell high = low;
  for (const auto& [cell, proxy] : proxyDict) {
    low = glm::min(low, cell);
    high = glm::max(high, cell);
  }
  const RectInt area = RectInt::At(low, high - low + Cell(1, 1));
  // The product is taken in 64 bits, since two cells far apart could overflow an int.
  if (static_cast<int64_t>(area.width) * area.height > int64_t{kHolesPerCell + 1} * proxyDict.Count()) return;
  cellArea = area;
  indexedCells = proxyDict.Count();
  // Slots without a cell stay null, which FindCell returns as "no cell here".
  cellGrid.assign(static_cast<size_t>(area.width) * area.height, nullptr);
  for (const auto& [cell, proxy] : proxyDict) cellGrid[(cell.y - low.y) * area.width + (cell.x - low.x)] = proxy.Get();
}

CellProxy* LevelPersistentController::FindCell(Cell cell) const {
  // A cell added after indexing makes the counts differ, and from then on every lookup uses the
  // map. Only counts are compared, so a change that leaves the count equal must be followed by
  // IndexCells.
  if (cellGrid.empty() || indexedCells != proxyDict.Count()) {
    const Ptr<CellProxy>* found = proxyDict.Find(cell);
    return found ? found->Get() : nullptr;
  }
  // As cellArea.Contains, in line: this is asked thousands of times a frame.
  const int64_t column = int64_t{cell.x} - cellArea.x;
  // Widened before subtracting, so that a coordinate far outside the map cannot overflow.
  const int64_t row = int64_t{cell.y} - cellArea.y;
  if (column < 0 || row < 0 || column >= cellArea.width || row >= cellArea.height) return nullptr;
  return cellGrid[row * cellArea.width + column];
}

// Null from Destory onwards, although data itself stays readable until Unload.
BaseData* LevelPersistentController::bData() const { return hasDestroy ? nullptr : data.Get(); }

void LevelPersistentController::OnLevelLoaded() {
  for (const Ptr<CellProxy>& cell : proxyDict.Values()) cell->OnLoadLevel();
  if (statistics) statistics->OnParstData();
}

// The statistics are unloaded while the cells still exist. IndexCells runs after the clearing to
// drop the grid's raw pointers to them. Afterwards IsUnlocked answers false, but the other plot
// and sprite methods need data and must not be called.
void LevelPersistentController::Unload() {
  if (statistics) statistics->Unload();
  data = nullptr;
  proxyDict.Clear();
  IndexCells();
}

void LevelPersistentController::Destory() {
  if (hasDestroy || !data) {
    Logger::LogError("Level Persistent 已销毁, 不能再销毁了");
    return;
  }
  // The flag is raised only after the base class has finished, so that bData still returns the
  // save during this call.
  BaseStorage::Destory();
  hasDestroy = true;
}

bool LevelPersistentController::IsUnlocked(int groupId) const {
  return data && std::ranges::find(data->unLockedGroups, groupId) != data->unLockedGroups.end();
}

// A reference to the live list: AddUnlockGroup may reallocate it, so do not add plots while
// iterating over it.
const std::vector<int>& LevelPersistentController::unlockedGroupIds() const { return data->unLockedGroups; }

// A group that opens twice is listed twice, as it always was.
void LevelPersistentController::AddUnlockGroup(int groupId) { data->unLockedGroups.push_back(groupId); }

bool LevelPersistentController::HasBeenPreviewed(int groupId) const {
  return std::ranges::find(data->previewGroups, groupId) != data->previewGroups.end();
}

bool LevelPersistentController::AddPreviewGroupId(int groupId) {
  if (HasBeenPreviewed(groupId)) return false;
  data->previewGroups.push_back(groupId);
  return true;
}

// A coordinate without a cell is ignored.
void LevelPersistentController::OnCellUnlock(Cell cell) {
  if (const Ptr<CellProxy> proxy = proxyDict.GetOr(cell)) proxy->OnUnlocked();
}

void LevelPersistentController::AddSpriteData(const Ptr<BaseSpriteData>& record) {
  data->spriteArchiveData->AddData(record);
}

void LevelPersistentController::RemoveSpriteData(const Ptr<BaseSpriteData>& record) {
  data->spriteArchiveData->RemoveData(record);
}

Ptr<BaseSpriteData> LevelPersistentController::GetSpriteDataFromConfig(const SpriteData& sprite) const {
  const Cell cell(sprite.coordinate.x, sprite.coordinate.y);
  const Vec3 position = GlobalGrid::ConvertCellToWorld(cell);
  switch (sprite.articleState) {
    case ArticleState::Bubble: {
      const Ptr<BubbleSpriteData> bubble = Make<BubbleSpriteData>();
      bubble->SetDataValue(sprite.bubbleType, position, true);
      const Ptr<CellProxy> proxy = proxyDict.GetOr(cell);
      // The cell's state is read now, so it has to be settled before the record is made. Without a
      // cell the result is false.
      bubble->Normal = proxy && proxy->State() == CellState::Normal;
      bubble->DropId = sprite.dropId;
      return bubble;
    }
    case ArticleState::Normal: {
      const Ptr<NormalArticleData> article = Make<NormalArticleData>();
      article->SetDataValue(sprite.articleId, position, true);
      return article;
    }
  }
  throw ArgumentError("未处理的类型");
}

// The open plots come first because CreateCell asks IsUnlocked, and the sprites last because a
// bubble looks at its cell's state. If only plot 1 is open, a cell of plot 2 is saved locked and
// its sprite is not added.
void LevelPersistentController::FirstCreateData() {
  data->levelId = lc->levelId;
  for (int groupId : lc->unlock.GetUnlockedGroupIds()) data->unLockedGroups.push_back(groupId);
  for (const Ptr<CellProxy>& cell : proxyDict.Values()) CreateCell(*cell);
  for (int groupId : std::vector<int>(data->unLockedGroups)) {
    // An open plot that the group configuration does not list has no coordinates to ask for.
    if (!lc->group.GetAllGroupIds().Contains(groupId)) continue;
    for (Cell cell : lc->group.GetCoordinate(groupId)) AddConfiguredSprite(cell);
  }
}

void LevelPersistentController::OnLoadData() {
  OrderedSet<int> newlyOpen;
  // Merges in plots that the configuration opens but the save does not have. Only these are
  // remembered in newlyOpen, so plots the save already had open keep their cells as saved.
  for (int groupId : lc->unlock.GetUnlockedGroupIds()) {
    if (IsUnlocked(groupId)) continue;
    data->unLockedGroups.push_back(groupId);
    newlyOpen.Add(groupId);
  }
  if (lc->levelId == GameConstants::HomeLandLevelID) {
    // Runs before the cells are matched, so the loops below work on whatever the commands leave
    // behind. They are then removed.
    Patch::CommandManager::GetInstance().ExecudeCell(*lc, *this);
    Patch::CommandManager::GetInstance().RemoveAllCellCommand();
  }

  OrderedSet<Cell> unsaved;
  for (Cell cell : proxyDict.Keys()) unsaved.Add(cell);
  for (const Ptr<CellModelData>& saved : data->cellDatas) {
    const Cell cell = saved->coordinate.Value;
    const Ptr<CellProxy> proxy = proxyDict.GetOr(cell);
    // A saved cell that the configuration no longer has gets no proxy, and its record stays in
    // cellDatas.
    if (!proxy) continue;
    proxy->SetModelData(saved);
    unsaved.Remove(cell);
    // A plot that the level now opens from the start has cells that were saved locked, and nothing on them.
    if (saved->state == CellState::Locked && newlyOpen.Contains(proxy->config.groupId)) {
      saved->state = proxy->config.state;
      saved->cure = proxy->config.infectedCure;
      saved->totalCure = proxy->config.infectedCure;
      AddConfiguredSprite(cell);
    }
  }
  // What remains are configured cells without a record. CreateCell appends to cellDatas, so this
  // must wait until the loop over that list has ended.
  for (Cell cell : unsaved) {
    CellProxy& proxy = *proxyDict.At(cell);
    CreateCell(proxy);
    if (proxy.GetData()->state != CellState::Locked) AddConfiguredSprite(cell);
  }
}

void LevelPersistentController::ParseData() {
  // Two passes, so that every cell has parsed its data before the first listener is bound.
  for (const Ptr<CellProxy>& cell : proxyDict.Values()) cell->ParseData(cell->GetData());
  for (const Ptr<CellProxy>& cell : proxyDict.Values()) cell->BindListener();
  if (statistics) statistics->OnParstData();
}

void LevelPersistentController::SerializeRunTimeData() {
  for (const Ptr<CellProxy>& cell : proxyDict.Values()) cell->SerializeRunTimeData();
  // Without a sprite proxy the sprite records already in the save are left as they are.
  if (const Ptr<SpriteProxy>& sprites = GameServer::GetInstance().spriteProxy) {
    data->spriteArchiveData->SaveData(sprites->GetAllSprites());
  }
  data->lastExitTimestamp = TimeHelper::GetTimeStamp(false);
}

// A cell of a locked plot is saved locked, whatever its authored state.
void LevelPersistentController::CreateCell(CellProxy& cell) {
  // Makes the record first; the lock then overrides the state it was given.
  cell.FirstCreateData();
  if (!IsUnlocked(cell.config.groupId)) cell.GetData()->state = CellState::Locked;
  data->cellDatas.push_back(cell.GetData());
}

void LevelPersistentController::AddConfiguredSprite(Cell cell) {
  if (const SpriteData* sprite = lc->sprite.GetSpriteData(cell)) AddSpriteData(GetSpriteDataFromConfig(*sprite));
}

}  // namespace fern
