/*
 * Turns a merge of clouds into a timed list of drops. GenerateMergeCloud queues cells with a wait
 * for each, and Update counts the waits down and sends the drops that fall due.
 */
#include "specials/clouds/merge_cloud_generate_controller.h"

#include "ads_analytics/messages.h"
#include "base/lists.h"
#include "core/effects/effect_manager.h"
#include "core/game_constants.h"
#include "core/game_server.h"
#include "core/logger.h"
#include "map/map_transfer.h"
#include "merge/drops/drop_input_drop_data.h"
#include "merge/drops/messages.h"
#include "specials/rain/merge_cloud_path_helper.h"

namespace fern {

using namespace GameConstants;

MergeCloudGenerateController::MergeCloudGenerateController() : pathHelper(std::make_unique<MergeCloudPathHelper>()) {}

// Defined where MergeCloudPathHelper is a complete type, which its owning pointer needs to delete
// it.
MergeCloudGenerateController::~MergeCloudGenerateController() = default;

void MergeCloudGenerateController::GenerateMergeCloud(int cloudId, bool is1x1, const std::vector<Cell>& mergedCells,
                                                      Cell mergeCell, int dropId) {
  // ProcessCells works on this copy, so the caller's list stays as it was.
  std::vector<Cell> cells = mergedCells;
  pathHelper->ProcessCells(cells, is1x1, mergeCell);
  MergeCloudEffect effect;
  const auto paths = pathHelper->GetPath(cloudId, cells, is1x1, effect);
  if (!paths) {
    Logger::LogError("合成雨云：路径点配置错误");
    return;
  }
  if (!effect.Name.empty()) {
    EffectManager::GetInstance().AddToWorld(effect.Name, MapTransfer::ConvertCellToWorld(effect.Anchor));
  }
  for (const std::vector<Cell>& path : *paths) {
    // The wait restarts at 0 for each path, so paths run side by side: with an interval of 0.2,
    // the third cell waits 0.4.
    for (int j = 0; j < Count(path); ++j) toGenerates.push_back({dropId, path[j], intervalTime * j});
  }
  // These cells have no wait and fall due at the next Update.
  for (const Cell cell : cells) toGenerates.push_back({dropId, cell, 0});
  biParas.Clear();
  biParas.Add("Rain_time", "1");
  Notify(MSG_BI_EVENT, std::string("Weather"), biParas);
}

// From the last, so that an entry may go while the walk goes on.
void MergeCloudGenerateController::Update(float detalTime) {
  const Ptr<MapTransfer>& map = GameServer::GetInstance().mapProxy;
  for (int i = Count(toGenerates) - 1; i >= 0; --i) {
    MergeCloudGenerateData& entry = toGenerates[i];
    entry.NeedTime -= detalTime;
    if (entry.NeedTime > 0) continue;
    // Copied because erasing invalidates the reference, and erased before the message so that the
    // entry is gone when listeners run.
    const MergeCloudGenerateData due = entry;
    toGenerates.erase(toGenerates.begin() + i);
    // A cell that is not open ground when its turn comes gets nothing, and is not tried again.
    if (map && map->IsState(due.Pos, CellState::Normal)) {
      Notify(MSG_DROP, DropInputDropData(-1, SPRITE_SOURCE_WEATHER_RAIN, due.Pos, -1, -1, due.DropID));
    }
  }
}

}  // namespace fern
