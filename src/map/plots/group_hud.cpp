/*
 * Creates, refreshes and destroys the widgets of locked plots, with plotMap as the record of which
 * exist. Init must run first, because it sets the GroupLogic that the other methods read and finds
 * the furthest open plot. That plot, maxOrderedGroupId, decides in CreateHud which widgets are
 * within reach, and OnUnlock moves it forward. Refreshing copies the player's current coins into a
 * widget's model and hands the model back to the widget.
 */
#include "map/plots/group_hud.h"

#include "assets/resource_manager.h"
#include "base/format.h"
#include "config/levels/level_config.h"
#include "config/messages.h"
#include "core/game_server.h"
#include "hud/core/hud_model.h"
#include "hud/hud_manager.h"
#include "level/level_persistent_controller.h"
#include "level/level_persistent_data.h"
#include "map/plots/group_logic.h"
#include "map/plots/views/hud_unlock_plot.h"
#include "persistence/player.h"
#include "persistence/player/coin_proxy.h"
#include "platform/scene/node.h"

namespace fern {
void GroupHud::Init(GroupLogic& groups) {
  gl = &groups;
  maxOrderedGroupId = 0;
  // Cleared first so that a second Init does not leave two subscriptions, which would refresh the
  // widgets twice.
  languageChange.Clear();
  languageChange.Add(MSG_LOCALIZATION_CHANGE_LANGUAGE_TYPE, {this, &GroupHud::RefreshAllHud});
  int best = -1;
  if (!gl->dataController->data) return;
  for (const int groupId : gl->dataController->data->unLockedGroups) {
    const int order = gl->Config().group.GetOrder(groupId);
    // With open plots of order 3, 7 and 5, the second is kept and the third is passed over.
    // Starting from -1 lets a plot of order 0 count.
    if (order <= best) continue;
    best = order;
    maxOrderedGroupId = groupId;
  }
}

void GroupHud::Release() {
  languageChange.Clear();
  // Each widget is told to clean up while the map still holds it; clearing the map alone would not
  // call OnDestroy.
  for (const auto& [groupId, hud] : plotMap) hud->OnDestroy();
  plotMap.Clear();
}

void GroupHud::CreateHud(int groupId) {
  if (groupId <= 0 || gl->IsUnlocked(groupId) || plotMap.Contains(groupId)) return;
  if (gl->Config().group.IsHudBlockByOrder(groupId, maxOrderedGroupId)) return;

  const auto hud = Make<HUDUnlockPlot>(*gl);
  const Ref<platform::Node> go = ResourceManager::GetInstance().Instantiate(HUDUnlockPlot::TemplateName);
  // Nothing has been entered in plotMap yet, so a later call can try this plot again.
  if (!go) return;
  const auto model = Make<HUDModel>(HUDType::Population);
  model->groupTableId = gl->Config().group.GetTableId(groupId);
  model->groupID = groupId;
  model->pos = gl->Config().group.GetGroupPosition(groupId);
  go->SetPosition(model->pos);
  go->SetName(Format("{0}_{1}", go->Name(), groupId));
  hud->Init(go);
  // The widget has to be in plotMap and have its model before RefreshHud, which finds it by plot
  // id and fills in that model.
  plotMap.Add(groupId, hud);
  hud->SetModel(model);
  RefreshHud(groupId);
  HUDManager::GetInstance().KeepSignInView(hud);
}

void GroupHud::OnUnlock(int groupId) {
  if (const Ptr<HUDUnlockPlot> hud = plotMap.GetOr(groupId)) {
    plotMap.Remove(groupId);
    hud->OnDestroy();
  }
  const GroupConfig& groups = gl->Config().group;
  // A plot opened behind the furthest one brings no others within reach. If the furthest has order
  // 6, opening order 5 just removes its widget.
  if (groups.GetOrder(groupId) <= groups.GetOrder(maxOrderedGroupId)) return;
  // Moved forward before the loop, because CreateHud measures reach from it and would otherwise
  // still block the new plots.
  maxOrderedGroupId = groupId;
  for (const int next : groups.GetNextOrderGroupId(groupId)) CreateHud(next);
}

void GroupHud::RefreshHud(int groupId) {
  const Ptr<HUDUnlockPlot> hud = plotMap.GetOr(groupId);
  if (!hud) return;
  const Ptr<HUDModel> model = hud->Model().As<HUDModel>();
  const CoinProxy& coins = *GameServer::GetInstance().player->coin;
  model->progressArgs.currentNum = coins.DragonPower();
  model->progressArgs.currentMagic = coins.Magic_Heroic();
  hud->Refresh(model);
}

void GroupHud::RefreshGroups(const std::vector<int>& groupIds) {
  for (const int groupId : groupIds) RefreshHud(groupId);
}

void GroupHud::RefreshCond(UnlockPlotConditionType condition) {
  // The configuration may list plots that have no widget; RefreshHud skips those.
  RefreshGroups(gl->Config().unlock.GetRelatedGroupId(static_cast<int>(condition)));
}

Ref<platform::Node> GroupHud::magic_btn_unlock(int groupId) const {
  const Ptr<HUDUnlockPlot> hud = plotMap.GetOr(groupId);
  return hud ? hud->magic_btn_unlock() : nullptr;
}

}  // namespace fern
