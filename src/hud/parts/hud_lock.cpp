#include "hud/parts/hud_lock.h"

#include "base/numbers.h"
#include "config/levels/level_config.h"
#include "config/levels/unlock_config.h"
#include "core/game_server.h"
#include "level/level_persistent_controller.h"
#include "map/map_logic.h"
#include "map/map_transfer.h"
#include "map/plots/preview_logic.h"
#include "map/plots/unlock_helper.h"
#include "platform/draw/picture.h"
#include "platform/draw/sprite_renderer.h"
#include "platform/scene/node.h"
#include "platform/text/world_text.h"
#include "ui/widgets/object_toggle.h"
#include "ui/widgets/ui_helper.h"

namespace fern {
namespace {

constexpr float kIconPixels = 48;

MapLogic& Logic() { return *GameServer::GetInstance().mapProxy->logic; }

HUDLock::Data Describe(int groupId, int kind, int value) {
  const auto condition = static_cast<UnlockHelper::Condition>(kind);
  return {UnlockHelper::IsConditionSatisfied(condition, value),
          UnlockHelper::GetConditionIcon(groupId, condition).value_or(""),
          UnlockHelper::GetConditionProgressText(condition, value).value_or(""),
          UnlockHelper::GetConditionLevelText(condition, value).value_or("")};
}

// A plot with preview conditions shows those first.
bool AwaitsPreview(int groupId) {
  return Logic().lc->unlockConfig->HavePreviewConfig(groupId) && !Logic().previewLogic->IsPreviewing(groupId);
}

}  // namespace

int HUDLock::Data::Type() const {
  if (!spriteName.empty()) return 0;
  if (!progress.empty()) return 2;
  return level.empty() ? -1 : 1;
}

void HUDLock::Set(const std::optional<Data>& data) const {
  UIHelper::SetActive(go, data.has_value());
  if (!go || !data) return;
  const auto icon = go->Find<platform::SpriteRenderer>("icon");
  UIHelper::SetToggle(go->GetComponent<ObjectToggle>(), data->enabled);
  UIHelper::SetSpriteRender(icon, "Order", data->spriteName);
  UIHelper::SetText(go->Find<platform::WorldText>("populationVal"), data->progress);
  UIHelper::SetText(go->Find<platform::WorldText>("GradeVal"), data->level);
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
  if (Logic().lpc->IsUnlocked(groupId) || !AwaitsPreview(groupId)) return rows;
  for (const auto& [kind, value] : Logic().lc->unlockConfig->previews.At(groupId)) {
    const Data data = Describe(groupId, kind, value);
    if (data.Type() >= 0) rows[data.Type()] = data;
  }
  return rows;
}

HUDLock::RowData HUDLock::Helper::GetUnlockData(int groupId) {
  RowData rows;
  if (Logic().lpc->IsUnlocked(groupId) || AwaitsPreview(groupId)) return rows;
  for (const auto& [kind, value] : Logic().lc->unlockConfig->unlocks.GetOr(groupId)) {
    const Data data = Describe(groupId, kind, ToInt(value));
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
