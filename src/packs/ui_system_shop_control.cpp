/*
 * Loads the pack tables at login, hands the player's layer to the parts that depend on it, and
 * works out which trigger packs that layer may be offered. The layer comes in through SetUserRank,
 * from the timer or a direct call, and SetUserRank_logic passes it on. When an activity closes,
 * its pack is looked up and its window opened if the pack is showing on one of its maps.
 * ChangeUser takes all this down again so that Init can run for the next account.
 */
#include "packs/ui_system_shop_control.h"

#include <algorithm>
#include <string>

#include "activities/messages.h"
#include "ads_analytics/bi_event_helper.h"
#include "ads_analytics/bi_user_rank.h"
#include "core/game_server.h"
#include "core/logger.h"
#include "core/time/scheduler.h"
#include "packs/messages.h"
#include "packs/system_shop_proxy.h"
#include "packs/ui_system_shop_related_pyhsical_pack_control.h"
#include "packs/ui_system_shop_trigger_pack_control.h"
#include "packs/views/ui_trigger_pack_model.h"
#include "persistence/player.h"
#include "ui/core/ui_define.h"
#include "ui/core/ui_manager.h"

namespace fern {

// The tables are declared ahead of both controls, so they are already constructed when passed
// here. The control object itself is not yet complete at this point.
UISystemShopControl::UISystemShopControl()
    : triggerPackControl(
          Make<UISystemShop_TriggerPackControl>(*this, systemShopData, systemShopTriggerData, userLayerData)),
      relatedPyhsicalPackControl(Make<UISystemShop_RelatedPyhsicalPackControl>()) {}

UISystemShopControl::~UISystemShopControl() = default;

void UISystemShopControl::Init(bool startScheduler) {
  // ChangeUser resets this flag, so the subscriptions and the timer are set up anew for each
  // login. The permanent, special-offer and stamina tables have flags of their own and are not
  // read again.
  if (m_hasInit) return;
  systemShopData.Init();
  systemShopTriggerData.Init();
  permanentThreePacksData.Init();
  specialOfferData.Init();
  userLayerData.Init();
  activityPhysicalShopData.Init();
  subscriptions.Clear();
  subscriptions.Add(MSG_ACTIVITY_POINT_REWARD_CLOSE, {this, &UISystemShopControl::OnActivityPointRewardClose});
  subscriptions.Add(MSG_UI_SYSTEMSHOP_TRIGGERPACK_POPUPVIEW, {this, &UISystemShopControl::PopUpTriggerView});
  if (startScheduler)
    m_schdulerID =
        Scheduler::GetInstance().Schedule(10000, {this, [this] { SetUserRank(); }}, TimeType::LocalTimeIngorePause);
  m_hasInit = true;
}

void UISystemShopControl::SetUserRank() {
  // Cancels the timer started by Init, so that a call made earlier keeps it from applying the
  // layer again.
  if (m_schdulerID > 0) Scheduler::GetInstance().Unschedule(m_schdulerID);
  SetUserRank_logic(BIUserRank::GetInstance().rank);
}

void UISystemShopControl::SetUserRank_logic(int userRankID) {
  Logger::Log("UISystemShopControl.SetUserRank_logic() userRankID =", userRankID);
  const Ptr<Player>& player = GameServer::GetInstance().player;
  permanentThreePacksData.SetUserRank(userRankID);
  if (player && player->systemShopProxy) player->systemShopProxy->SetUserRank(userRankID);
  userLayerData.SetUserRank(userRankID);
  activityPhysicalShopData.SetUserRank(userRankID);
  if (player) SetActivityShopUserRank(userRankID);
  // Called for its side effect of filling _result. It has to follow userLayerData.SetUserRank,
  // because it reads the current layer's packs from there.
  GetAllTriggerPackIDs_CurrentRank();
}

// What one account was offered, or was waiting to be, never reaches the next.
void UISystemShopControl::ChangeUser() {
  m_hasInit = false;
  subscriptions.Clear();
  if (m_schdulerID > 0) Scheduler::GetInstance().Unschedule(m_schdulerID);
  m_schdulerID = 0;
  // Must be emptied before SetUserRank_logic(-1) below, whose last step would otherwise return the
  // filled list untouched.
  _result.clear();
  triggerPackControl->ClearQueue();
  triggerPackControl->RemoveListeners();
  relatedPyhsicalPackControl->RemoveListeners();
  SetUserRank_logic(-1);
}

void UISystemShopControl::Update() { triggerPackControl->Update(); }

void UISystemShopControl::RegisterListeners() {
  triggerPackControl->RegisterListeners();
  relatedPyhsicalPackControl->RegisterListeners();
}

void UISystemShopControl::RemoveListeners() {
  triggerPackControl->RemoveListeners();
  relatedPyhsicalPackControl->RemoveListeners();
}

int UISystemShopControl::CurrentLevelID() const {
  const Ptr<Player>& player = GameServer::GetInstance().player;
  return player ? player->GetCurrentLevelID().value_or(-1) : -1;
}

const UISystemShopTableData* UISystemShopControl::GetUISystemShopTableData(int systemId) const {
  return systemShopData.SystemShopTableDataDic().Find(systemId);
}

bool UISystemShopControl::IsTriggerPack(int systemId) const {
  const UISystemShopTableData* row = GetUISystemShopTableData(systemId);
  // Both an empty expression and "-1" mean that the pack has no trigger condition.
  return row && !row->LogicalExpression.empty() && row->LogicalExpression != "-1";
}

std::vector<int> UISystemShopControl::GetUISystemShopIDsByGroupID(int groupId) const {
  return systemShopData.GroupID2SystemIDsDic().GetOr(groupId);
}

const UISystemShopTriggerTableData* UISystemShopControl::GetUISystemShopTriggerTableData(int triggerID) const {
  return systemShopTriggerData.TriggerTableDatas().Find(triggerID);
}

// Joins the trigger packs that AllTriggerPackIDs does not list with those of the current layer.
// With trigger packs 1,2,3,4, of which it lists 3 and 4, and a current layer holding 4, the result
// is 1,2,4. The reference is to _result itself, so its contents vanish when ChangeUser clears it.
const std::vector<int>& UISystemShopControl::GetAllTriggerPackIDs_CurrentRank() {
  if (!_result.empty()) return _result;
  const std::vector<int>& ofLayers = userLayerData.AllTriggerPackIDs();
  for (const int pack : systemShopData.AllPackIDs_TriggerPack())
    if (std::ranges::find(ofLayers, pack) == ofLayers.end()) _result.push_back(pack);
  const std::vector<int>& current = userLayerData.CurrentUserLayer_PackIDs_TriggerPack();
  // Without packs for the layer the others are dropped too, and the empty list makes the next call
  // build it afresh.
  if (current.empty())
    _result.clear();
  else
    _result.insert(_result.end(), current.begin(), current.end());
  return _result;
}

// Goes from activity to trigger to pack, and gives -1 if either step finds nothing. Only the first
// matching trigger is followed; later ones are not tried when no pack uses it.
int UISystemShopControl::GetSystemShopIDByActivityID(int activityID) {
  int triggerId = -1;
  for (const auto& [id, trigger] : systemShopTriggerData.TriggerTableDatas()) {
    const bool matches = std::ranges::any_of(trigger.subTriggerList, [&](const auto& sub) {
      return sub.triggerType == UISystemShopTriggerTableData::TriggerType::HeroicInstanceActivity &&
             sub.triggerParameter1 == activityID;
    });
    if (matches) {
      triggerId = id;
      break;
    }
  }
  if (triggerId == -1) return -1;
  // Packs hold their trigger ids as text, one or several, so the id is compared as a string:
  // trigger 7 matches "7" but not "07".
  const std::string text = std::to_string(triggerId);
  for (const int pack : GetAllTriggerPackIDs_CurrentRank()) {
    const UISystemShopTableData* row = GetUISystemShopTableData(pack);
    if (!row) continue;
    if ((row->triggerID_single && *row->triggerID_single == text) ||
        std::ranges::find(row->triggerID_multiple, text) != row->triggerID_multiple.end())
      return pack;
  }
  return -1;
}

void UISystemShopControl::OnActivityPointRewardClose(int activityID) {
  const int pack = GetSystemShopIDByActivityID(activityID);
  if (pack < 1) return;
  const UISystemShopTableData* row = GetUISystemShopTableData(pack);
  const Ptr<Player>& player = GameServer::GetInstance().player;
  if (!row || !player || !player->systemShopProxy) return;
  // Stops at the first map where the pack is showing, so a pack on several maps pops up once. The
  // message comes back to PopUpTriggerView through the subscription made in Init.
  for (const int level : row->displayLevelIDs) {
    const std::vector<int> showing = player->systemShopProxy->systemShop_TriggerPack->GetShowingPackIds(level);
    if (std::ranges::find(showing, pack) != showing.end()) {
      Notify(MSG_UI_SYSTEMSHOP_TRIGGERPACK_POPUPVIEW, pack);
      return;
    }
  }
}

void UISystemShopControl::PopUpTriggerView(int packID) {
  const Ptr<UITriggerPackModel> model = Make<UITriggerPackModel>();
  model->toCache = true;
  model->packId = packID;
  // The analytics event needs the row's product id, so it is sent only for a known pack; the
  // window is opened either way.
  if (const UISystemShopTableData* row = GetUISystemShopTableData(packID))
    BIEventHelper::SendSystemPurchaseBIEvent(row->appleShopID, BI::StepOfBuySomething::打开系统界面);
  UIManager::GetInstance().Open(UIDefine::UITriggerPackView, model);
}

void UISystemShopControl::SendTriggerMsg_GM(int triggerID) { triggerPackControl->SendTriggerMsg_GM(triggerID); }

}  // namespace fern
