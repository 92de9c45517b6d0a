/*
 * Turns the conditions of a locked plot into the rows of its panel. The refresh calls read the
 * open map's config, describe each condition as texts and an icon, and sort the results into slots
 * by Data::Type. RefreshHUDLocks then hands each slot to the row of the same index, and an empty
 * slot hides its row. A plot is in either the preview stage or the unlock stage, so at most one of
 * the two getters fills rows for it.
 */
#include "hud/parts/hud_lock.h"

#include "base/numbers.h"
#include "config/levels/level_config.h"
#include "core/game_server.h"
#include "map/map_logic.h"
#include "map/map_transfer.h"
#include "map/plots/group_logic.h"
#include "map/plots/preview_logic.h"
#include "map/plots/unlock_helper.h"
#include "platform/draw/sprite_renderer.h"
#include "platform/scene/node.h"
#include "platform/text/world_text.h"
#include "ui/widgets/object_toggle.h"
#include "ui/widgets/ui_helper.h"

namespace fern {
namespace {

// The open map's logic, or null between maps.
MapLogic* Logic() {
  // The pointer is borrowed from the map proxy, so it is fetched anew for each call and not kept.
  const Ptr<MapTransfer>& map = GameServer::GetInstance().mapProxy;
  return map ? &map->Logic() : nullptr;
}

// A part that the helper doesn't supply becomes an empty string, which Type reads as absent.
HUDLock::Data Describe(int groupId, int kind, int value) {
  const auto condition = static_cast<UnlockHelper::Condition>(kind);
  return {UnlockHelper::IsConditionSatisfied(condition, value),
          std::string(UnlockHelper::GetConditionIcon(groupId, condition).value_or("")),
          std::string(UnlockHelper::GetConditionProgressText(condition, value).value_or("")),
          std::string(UnlockHelper::GetConditionLevelText(condition, value).value_or(""))};
}

// A plot with preview conditions shows those until it is previewed.
bool AwaitsPreview(const MapLogic& logic, int groupId) {
  // Without preview logic the plot doesn't wait, and its unlock conditions count at once.
  return logic.levelConfig->unlock.HavePreviewConfig(groupId) && logic.previewLogic &&
         !logic.previewLogic->IsPreviewing(groupId);
}

constexpr float kIconPixels = 48;

}  // namespace

// The first filled part decides, in the order icon, progress, level. A condition with the progress
// "3/5" and a level text but no icon goes to row 2; with the level text alone it goes to row 1.
int HUDLock::Data::Type() const {
  if (!spriteName.empty()) return 0;
  if (!progress.empty()) return 2;
  return level.empty() ? -1 : 1;
}

HUDLock::HUDLock(const Ref<platform::Node>& row) : go(row) {
  if (!row) return;
  toggle = row->GetComponent<ObjectToggle>();
  icon = UIHelper::GetComponent<platform::SpriteRenderer>(row, "icon");
  progressText = UIHelper::GetComponent<platform::WorldText>(row, "populationVal");
  levelText = UIHelper::GetComponent<platform::WorldText>(row, "GradeVal");
}

// A hidden row returns early and keeps its old contents, which the next data overwrites before
// anything else is shown.
void HUDLock::Set(const std::optional<Data>& data) const {
  UIHelper::SetActive(go, data.has_value());
  if (!data) return;
  UIHelper::SetToggle(toggle, data->enabled);
  UIHelper::SetSpriteRender(icon, "Order", data->spriteName);
  UIHelper::SetText(progressText, data->progress);
  UIHelper::SetText(levelText, data->level);
  // Every icon stands as wide as one of 48 pixels, whatever the size of its picture.
  UIHelper::SetSpriteRenderSize(icon, kIconPixels);
}

void HUDLock::Helper::RefreshPreviewHUD(const Rows& locks, int groupId) {
  RefreshHUDLocks(locks, GetPreviewData(groupId));
}

void HUDLock::Helper::RefreshUnlockHUD(const Rows& locks, int groupId) {
  RefreshHUDLocks(locks, GetUnlockData(groupId));
}

HUDLock::RowData HUDLock::Helper::GetPreviewData(int groupId) {
  RowData rows;
  const MapLogic* logic = Logic();
  if (!logic || logic->groupLogic->IsUnlocked(groupId) || !AwaitsPreview(*logic, groupId)) return rows;
  // AwaitsPreview has already confirmed that this group has a preview config to look up.
  for (const auto& [kind, value] : logic->levelConfig->unlock.previews.At(groupId)) {
    const Data data = Describe(groupId, kind, value);
    // Two conditions of the same type share a slot, and the later one stays. Met conditions are
    // kept too, with their toggle on.
    if (data.Type() >= 0) rows[data.Type()] = data;
  }
  return rows;
}

HUDLock::RowData HUDLock::Helper::GetUnlockData(int groupId) {
  RowData rows;
  const MapLogic* logic = Logic();
  if (!logic || logic->groupLogic->IsUnlocked(groupId) || AwaitsPreview(*logic, groupId)) return rows;
  // A group without unlock conditions yields no rows.
  for (const auto& [kind, value] : logic->levelConfig->unlock.unlocks.GetOr(groupId)) {
    const Data data = Describe(groupId, kind, ToInt(value));
    // Conditions that are met or have nothing to show are passed over, so the one row filled is
    // the first that still holds the player back.
    if (data.Type() < 0 || data.enabled) continue;
    rows[data.Type()] = data;
    break;
  }
  return rows;
}

void HUDLock::Helper::RefreshHUDLocks(const Rows& locks, const RowData& data) {
  for (int i = 0; i < kRowCount; ++i) locks[i].Set(data[i]);
}

}  // namespace fern
