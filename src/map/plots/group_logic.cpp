/*
 * Coordinates a map's plots: the save says which are open, the level configuration gives their
 * cells and positions, and lockVisual, hud and singleCondLogic act on both. SetController comes
 * first, since Config and IsUnlocked read through dataController. Ice score and pet sticks take
 * plots from the queues and announce them with MSG_MAP_GROUP_UNLOCK, while OnUnlock does the
 * recording and clears the clouds.
 */
#include "map/plots/group_logic.h"

#include <algorithm>

#include "ads_analytics/obtain_path.h"
#include "config/levels/level_config.h"
#include "core/game_server.h"
#include "level/level_persistent_controller.h"
#include "level/messages.h"
#include "map/clouds/map_lock_visual.h"
#include "map/messages.h"
#include "map/plots/group_hud.h"
#include "persistence/player.h"
#include "persistence/player/coin_helper.h"
#include "persistence/player/coin_proxy.h"

namespace fern {

using Condition = UnlockPlotConditionType;

GroupLogic::GroupLogic() : hud(Make<GroupHud>()), lockVisual(Make<MapLockVisual>()) {}

void GroupLogic::SetController(const Ptr<LevelPersistentController>& save) {
  // Set before the two Init calls, which are given this object and may read the save and the
  // configuration through it.
  dataController = save;
  singleCondLogic.Init(*this);
  hud->Init(*this);
}

void GroupLogic::OnLoadCell(int groupId, Cell cell, Vec3 position) {
  // Cells of open plots are never handed to the cloud visual, so the save must be in place before
  // cells load.
  if (!IsUnlocked(groupId)) lockVisual->AddLockCoordinate(cell, position);
}

void GroupLogic::OnStartLevel() {
  // CreateHud itself drops the plots that are too far along, so the full list of locked ones can
  // be passed.
  for (const int groupId : LockGroups()) hud->CreateHud(groupId);
}

// Clears the clouds and widgets but keeps dataController and the queues; SetController sets those
// up again for the next map.
void GroupLogic::Release() {
  lockVisual->Release();
  hud->Release();
}

const LevelConfig& GroupLogic::Config() const { return *dataController->lc; }

bool GroupLogic::IsUnlocked(int groupId) const { return dataController->IsUnlocked(groupId); }

std::vector<int> GroupLogic::LockGroups() const {
  std::vector<int> locked;
  for (const int groupId : Config().group.GetAllGroupIds()) {
    if (!IsUnlocked(groupId)) locked.push_back(groupId);
  }
  return locked;
}

GroupLogic::GroupIdData GroupLogic::GetConfig(int groupId) const {
  return {groupId, Config().group.GetTableId(groupId)};
}

void GroupLogic::OnUnlock(int groupId) {
  // Recorded before the clouds go, so that IsUnlocked is already true for whatever the effects set
  // off. The plot's widget is left to GroupHud::OnUnlock.
  dataController->AddUnlockGroup(groupId);
  // A plot that opens by other means loses its turn in the queues, so that nothing is spent on it later.
  singleCondLogic.Remove(groupId);
  const std::string effect = Config().group.GetUnlockEffect(groupId);
  for (const Cell cell : CellsOf(groupId)) lockVisual->Unlock(cell, effect);
}

void GroupLogic::Preview(int groupId) {
  for (const Cell cell : CellsOf(groupId)) lockVisual->Preview(cell);
}

void GroupLogic::Unpreview(int groupId) {
  for (const Cell cell : CellsOf(groupId)) lockVisual->Unpreview(cell);
}

void GroupLogic::OnClick(int groupId) {
  for (const Cell cell : CellsOf(groupId)) lockVisual->OnClick(cell);
  hud->RefreshHud(groupId);
}

void GroupLogic::MoveCameraToGroup(int groupId) const {
  // Plot ids start at 1, and 0 stands for no plot, so there is nowhere to move to.
  if (groupId < 1) return;
  Notify(MSG_CAMERA_FOCUS_POSITION, Config().group.GetGroupPosition(groupId), false, false);
}

std::optional<SingleGroupInfo> GroupLogic::currentIceGroup() const {
  return singleCondLogic.Peek(Condition::ICE_SCORE);
}

std::optional<GroupLogic::IceGoal> GroupLogic::GetCurrIceGroupPosition() const {
  const std::optional<SingleGroupInfo> head = currentIceGroup();
  if (!head) return std::nullopt;
  const int iceScore = GameServer::GetInstance().player->coin->IceScore();
  // A goal of 50 with a score of 20 leaves 30 needed. The result is not clamped, so it is zero or
  // less once the score covers the goal.
  return IceGoal{Config().group.GetGroupPosition(head->groupId), head->val - iceScore};
}

// One plot a call: spending its score changes the currency, and that change calls again with what is left.
void GroupLogic::OnIceScoreChange(int iceScore) {
  const std::optional<SingleGroupInfo> head = singleCondLogic.Peek(Condition::ICE_SCORE);
  if (head && iceScore >= head->val) {
    // Popped before the message and the spending, because the spending leads back here and must
    // find the next plot at the head. With goals 30 and 50 and a score of 90, the first call
    // leaves 60, the nested one opens the second plot and leaves 10. The copy in head remains
    // usable after the pop.
    singleCondLogic.Pop(Condition::ICE_SCORE);
    Notify(MSG_MAP_GROUP_UNLOCK, head->groupId);
    CoinHelper::OperationNumber(CoinTypeEnum::IceScore, head->val, MonitorOperation::Minus,
                                BI::ObtainPath::新家园_解锁云);
  }
  hud->RefreshCond(Condition::ICE_SCORE);
}

std::optional<Vec3> GroupLogic::GetPetStickGroupPosition() const {
  const std::optional<SingleGroupInfo> head = singleCondLogic.Peek(Condition::PET_STICK);
  if (!head) return std::nullopt;
  return Config().group.GetGroupPosition(head->groupId);
}

bool GroupLogic::UnlockPetStickGroup() {
  // Pop takes the plot out of the queue before it is announced, so a call made during the message
  // gets the next one. No currency is spent here.
  const std::optional<SingleGroupInfo> head = singleCondLogic.Pop(Condition::PET_STICK);
  if (!head) return false;
  Notify(MSG_MAP_GROUP_UNLOCK, head->groupId);
  hud->RefreshCond(Condition::PET_STICK);
  return true;
}

const std::vector<Cell>& GroupLogic::CellsOf(int groupId) const { return Config().group.GetCoordinate(groupId); }

}  // namespace fern
