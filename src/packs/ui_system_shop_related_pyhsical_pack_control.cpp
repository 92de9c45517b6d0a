/*
 * Answers a stamina shortage with one offer after a short wait. Each shortage message starts a
 * routine that sleeps a tenth of a second and then calls Decide, while OnTriggerOnePack notes in a
 * shared flag whether the shortage already fired a trigger pack. If it did, no further offer is
 * made, and Decide clears the flag for the next shortage.
 */
#include "packs/ui_system_shop_related_pyhsical_pack_control.h"

#include "activitylevel/messages.h"
#include "ai/energy/messages.h"
#include "core/game_server.h"
#include "packs/messages.h"
#include "packs/system_shop_proxy.h"
#include "persistence/player.h"

namespace fern {

void UISystemShop_RelatedPyhsicalPackControl::RegisterListeners() {
  // Clearing first keeps a second registration from handling every message twice.
  subscriptions.Clear();
  subscriptions.Add(MSG_WORKERPHYSICAL_PHYSICALNOTENOUGH,
                    {this, &UISystemShop_RelatedPyhsicalPackControl::OnWorkerPhysicalNotEngouh});
  subscriptions.Add(MSG_UI_SYSTEMSHOP_TRIGGERPACK_TRIGGER_ONE_PACK,
                    {this, &UISystemShop_RelatedPyhsicalPackControl::OnTriggerOnePack});
  subscriptions.Add(MSG_WORKERPHYSICAL_PHYSICALNOTENOUGH_ACTIVITY,
                    {this, &UISystemShop_RelatedPyhsicalPackControl::OnActivityWorkerPhysicalNotEngouh});
}

void UISystemShop_RelatedPyhsicalPackControl::RemoveListeners() { subscriptions.Clear(); }

void UISystemShop_RelatedPyhsicalPackControl::OnTriggerOnePack(int, UISystemShopTriggerTableData::TriggerType type) {
  // Each message overwrites the flag, so a trigger of another kind sets it back to false.
  m_receivedTriggerMsg = type == UISystemShopTriggerTableData::TriggerType::PhysicalNotEnoughTimes;
}

void UISystemShop_RelatedPyhsicalPackControl::OnWorkerPhysicalNotEngouh(int) {
  StartRoutine(this, waitForTriggerMsg());
}

void UISystemShop_RelatedPyhsicalPackControl::OnActivityWorkerPhysicalNotEngouh() {
  StartRoutine(this, waitForTriggerMsg_Activity());
}

Routine UISystemShop_RelatedPyhsicalPackControl::waitForTriggerMsg() {
  // The pause gives the trigger pack's message time to arrive, whichever listener the bus calls
  // first.
  co_await Seconds(0.1f);
  Decide(false);
}

Routine UISystemShop_RelatedPyhsicalPackControl::waitForTriggerMsg_Activity() {
  co_await Seconds(0.1f);
  Decide(true);
}

void UISystemShop_RelatedPyhsicalPackControl::Decide(bool activity) {
  const Ptr<Player> player = GameServer::GetInstance().player;
  // A decision whose account has gone makes no offer.
  if (!player || !player->systemShopProxy) {
    // The flag is dropped here too, or it would silence the next shortage.
    m_receivedTriggerMsg = false;
    return;
  }
  if (!m_receivedTriggerMsg) {
    if (CanPopupPermanentThreePack()) {
      player->systemShopProxy->systemShop_PermanentThreePacks->CauseOfPhysicalPopUpOnceTime();
      Notify(MSG_UI_SYSTEMSHOP_PERMANENT3PACKS_OPENVIEW);
    } else if (activity) {
      Notify(MSG_UI_SYSTEMSHOP_NOTIFY_ACTIVITY_PHYSICAL_NOT_ENOUGH);
    } else {
      Notify(MSG_UI_SYSTEMSHOP_NOTIFY_PHYSICAL_NOT_ENOUGH);
    }
  }
  m_receivedTriggerMsg = false;
}

bool UISystemShop_RelatedPyhsicalPackControl::CanPopupPermanentThreePack() const {
  const Ptr<Player> player = GameServer::GetInstance().player;
  if (!player || !player->systemShopProxy) return false;
  const SystemShop_PermanentThreePacks& packs = *player->systemShopProxy->systemShop_PermanentThreePacks;
  // Without a current level the entry button test is skipped, and the packs' own popup test alone
  // decides.
  if (const std::optional<int> level = player->GetCurrentLevelID(); level && !packs.IsShowEntryButton(*level, false))
    return false;
  return packs.IsCouldCauseOfPhysicalPopUp();
}

}  // namespace fern
