#pragma once

#include <cstdint>

#include "base/object.h"
#include "base/ordered_map.h"
#include "packs/system_shop_buy_three_get_one_free_pack.h"
#include "packs/system_shop_energy_pack.h"
#include "packs/system_shop_gift_pack.h"
#include "packs/system_shop_permanent_three_packs.h"
#include "packs/system_shop_piggy_bank_pack.h"
#include "packs/system_shop_special_offer_pack.h"
#include "packs/system_shop_three_days_value_pack.h"
#include "packs/system_shop_trigger_pack.h"
#include "persistence/base_data.h"
#include "persistence/base_storage.h"
#include "persistence/storage_dictionary.h"

namespace fern {

// The saved state of every offer pack.
class SystemShopData : public BaseData {
 public:
  void ListFields(FieldList& fields) override;

  int64_t LastRefusedTime_EnergyPack = 0;
  int64_t LastBuyTime_EnergyPack = 0;
  Ptr<fern::GiftPackData> GiftPackData;
  StorageDictionary<int, Ptr<BuyThreeGetOneFreePackGroupData>> BuyThreeGetOneFreePackDataDic;
  Ptr<fern::ThreeDaysValuePackData> ThreeDaysValuePackData;
  Ptr<fern::HeroicInstanceTriggerPackData> HeroicInstanceTriggerPackData;
  Ptr<fern::PermanentThreePacksData> PermanentThreePacksData;
  Ptr<fern::SpecialOfferPackData> SpecialOfferPackData;
  Ptr<fern::PiggyBankPackData> PiggyBankPackData;
  StorageDictionary<int, Ptr<PeriodTriggerLimitData>> TriggerPackLimitDataDic;
};

// The player's store of the offer packs: one record for every kind, the logic of each kind, and what several kinds
// share: a trigger limit per pack and period, a countdown per shown pack, and the player's layer.
class SystemShopProxy : public StorageOf<SystemShopData> {
 public:
  SystemShopProxy();
  ~SystemShopProxy() override;

  SystemShopData& Data() const { return *data; }
  void SaveData();

  // Whether another trigger of the pack is allowed in its period.
  bool IsLimitedByPeriodAndTimes(int systemShopId);
  void TriggerPackOnceTime_RecordPeriodStartTimeStamp_TriggerTimes(int systemShopId);
  // A countdown of a pack shown since `startTime`, once a second with the seconds left. False when it has none.
  bool StartShowingPackCD(int systemShopId, int64_t startTime, const Action<int>& callback);
  void StopShowingPackCD(int systemShopId);
  static bool IsTheSameDay(int64_t unixSecondsA, int64_t unixSecondsB);
  // Days on which the player logged in.
  int GetAgeOfDay() const;
  void SetUserRank(int userRank);
  int CurrentUserRank = -1;

  void RegisterEvent() override;
  void UnregisterEvent() override;

  Ptr<SystemShop_EnergyPack> systemShop_EnergyPack;
  Ptr<SystemShop_GiftPack> systemShop_GiftPack;
  Ptr<SystemShop_BuyThreeGetOneFreePack> systemShop_BuyThreeGetOneFreePack;
  Ptr<SystemShop_ThreeDaysValuePack> systemShop_ThreeDaysValuePack;
  Ptr<SystemShop_TriggerPack> systemShop_TriggerPack;
  Ptr<SystemShop_PermanentThreePacks> systemShop_PermanentThreePacks;
  Ptr<SystemShop_SpecialOfferPack> systemShop_SpecialOfferPack;
  Ptr<SystemShop_PiggyBankPack> systemShop_PiggyBankPack;

 protected:
  void FirstCreateData() override;
  void OnLoadData() override;

 private:
  void RealTimeValidCB(bool valid, int64_t now);

  OrderedMap<int, int> m_schedulerIDDic;
};

}  // namespace fern
