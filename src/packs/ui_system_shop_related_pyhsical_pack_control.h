#pragma once

#include "base/object.h"
#include "base/routine.h"
#include "core/bus/subscriptions.h"
#include "packs/ui_system_shop_trigger_data.h"

namespace fern {

// When stamina runs short, a tenth of a second decides what is offered: a trigger pack that the shortage fired, else
// the three permanent packs once a day, else the stamina shop.
class UISystemShop_RelatedPyhsicalPackControl : public Object {
 public:
  void RegisterListeners();
  void RemoveListeners();
  bool CanPopupPermanentThreePack() const;

 private:
  void OnWorkerPhysicalNotEngouh(int count);
  void OnActivityWorkerPhysicalNotEngouh();
  void OnTriggerOnePack(int triggerId, UISystemShopTriggerTableData::TriggerType triggerType);
  Routine waitForTriggerMsg();
  Routine waitForTriggerMsg_Activity();
  void Decide(bool activity);

  bool m_receivedTriggerMsg = false;
  Subscriptions subscriptions;
};

}  // namespace fern
