#pragma once

#include <vector>

#include "base/object.h"
#include "core/bus/subscriptions.h"
#include "core/singleton.h"
#include "packs/ui_activity_physical_shop_data.h"
#include "packs/ui_permanent_three_packs_data.h"
#include "packs/ui_special_offer_data.h"
#include "packs/ui_system_shop_table_data.h"
#include "packs/ui_system_shop_trigger_data.h"
#include "packs/ui_system_shop_user_layer_data.h"

namespace fern {

class UISystemShop_TriggerPackControl;
class UISystemShop_RelatedPyhsicalPackControl;

// Owns the tables of the offer packs, applies the player's layer to every kind of pack, and runs the trigger packs.
class UISystemShopControl : public SingletonObject<UISystemShopControl> {
 public:
  UISystemShopControl();
  ~UISystemShopControl() override;

  // Once a login: the tables, and with true the layer applied 10 s later at the latest.
  void Init(bool startScheduler);
  // The listeners of the trigger packs and of the related stamina pack, while a map is loaded.
  void RegisterListeners();
  void RemoveListeners();
  void Update();
  void SetUserRank();
  void SetUserRank_logic(int userRankID);
  void ChangeUser() override;

  // The level of the loaded map; -1 without one.
  int CurrentLevelID() const;

  // The offer that a feature's window sells, or none.
  const UISystemShopTableData* GetUISystemShopTableData(int systemId) const;
  bool IsTriggerPack(int systemId) const;
  // The packs of a group, in table order; empty for none.
  std::vector<int> GetUISystemShopIDsByGroupID(int groupId) const;
  const UISystemShopTriggerTableData* GetUISystemShopTriggerTableData(int triggerID) const;
  // The trigger packs that the player's layer may be offered.
  const std::vector<int>& GetAllTriggerPackIDs_CurrentRank();
  int GetSystemShopIDByActivityID(int activityID);
  void SendTriggerMsg_GM(int triggerID);

  UISystemShopData& SystemShopData() { return systemShopData; }
  UISystemShopTriggerData& SystemShopTriggerData() { return systemShopTriggerData; }
  UISystemShop_TriggerPackControl& TriggerPackControl() { return *triggerPackControl; }
  fern::UIPermanentThreePacksData& UIPermanentThreePacksData() { return permanentThreePacksData; }
  fern::UISpecialOfferData& UISpecialOfferData() { return specialOfferData; }
  fern::UISystemShopUserLayerData& UISystemShopUserLayerData() { return userLayerData; }
  fern::UIActivityPhysicalShopData& UIActivityPhysicalShopData() { return activityPhysicalShopData; }

 private:
  void OnActivityPointRewardClose(int activityID);
  void PopUpTriggerView(int packID);
  // Tells the activity shops of the layer.
  void SetActivityShopUserRank(int userRankID);

  fern::UISystemShopData systemShopData;
  fern::UISystemShopTriggerData systemShopTriggerData;
  fern::UIPermanentThreePacksData permanentThreePacksData;
  fern::UISpecialOfferData specialOfferData;
  fern::UISystemShopUserLayerData userLayerData;
  fern::UIActivityPhysicalShopData activityPhysicalShopData;
  Ptr<UISystemShop_TriggerPackControl> triggerPackControl;
  Ptr<UISystemShop_RelatedPyhsicalPackControl> relatedPyhsicalPackControl;
  bool m_hasInit = false;
  int m_schdulerID = 0;
  std::vector<int> _result;
  Subscriptions subscriptions;
};

}  // namespace fern
