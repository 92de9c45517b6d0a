#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "base/ordered_map.h"
#include "core/bus/subscriptions.h"
#include "packs/ui_activity_physical_shop_data.h"
#include "persistence/base_data.h"
#include "persistence/base_storage.h"
#include "persistence/storage_dictionary.h"
#include "shop/pay_type.h"

namespace fern {

// The mystery jar's state in one activity: the seconds already counted toward its window opening by itself, and each
// bag touched.
class MsteryJarItemData : public BaseData {
 public:
  void ListFields(FieldList& fields) override;

  int bagID = 0;
  int activityID = 0;
  int64_t lastRefreshFreeTime = -1;  // Unix seconds of the last free claim; -1 never
  int refreshFreeTotleTimes = 0;
  int buyTimes = 0;
};

class MsyteryJarShopData : public BaseData {
 public:
  void ListFields(FieldList& fields) override;

  int activityID = 0;
  int64_t enterActivityLevelTotleTime = 0;
  StorageDictionary<int, Ptr<MsteryJarItemData>> msteryJarItemDatas;
};

class DiscountShopGoodsData : public BaseData {
 public:
  void ListFields(FieldList& fields) override;

  int goodsID = 0;
  int activityID = 0;
  int buyTimes = 0;  // since the last daily reset
};

class DiscountShopData : public BaseData {
 public:
  void ListFields(FieldList& fields) override;

  int activityID = 0;
  int64_t enterActivityLevelTotleTime = 0;
  StorageDictionary<int, Ptr<DiscountShopGoodsData>> discountShopGoodsDatas;
  int showTimes = 0;
  int64_t lastResetBuyTimesTimeStamp = 0;
};

class SuperPointsPackItemData : public BaseData {
 public:
  void ListFields(FieldList& fields) override;

  int packID = 0;
  int activityID = 0;
  int buyTimes = 0;
  int collectTimes = 0;
};

class SuperPointsShopData : public BaseData {
 public:
  void ListFields(FieldList& fields) override;

  int activityID = 0;
  StorageDictionary<int, Ptr<SuperPointsPackItemData>> superPointsItemDatas;
};

class ActivityPhysicalShopData : public BaseData {
 public:
  void ListFields(FieldList& fields) override;

  int activityID = 0;
  int64_t lastRefreshTime = 0;
  int buyTimes = 0;
};

// What the player bought or claimed in the shops inside each activity.
class ActivityShopData : public BaseData {
 public:
  void ListFields(FieldList& fields) override;

  Ptr<MsyteryJarShopData> mysteryJarShopData;
  Ptr<DiscountShopData> discountShopData;
  StorageDictionary<int, Ptr<MsyteryJarShopData>> mysteryJarShopDataDic;
  StorageDictionary<int, Ptr<DiscountShopData>> discountShopDataDic;
  StorageDictionary<int, Ptr<SuperPointsShopData>> superPointsShopDataDic;
  StorageDictionary<int, Ptr<ActivityPhysicalShopData>> activityPhysicalShopDataDic;
};

// One goods of a discount pack.
struct UIDiscountShopItemTableData {
  int locationID = 0;
  int type = 0;  // 1 an article, else a creature
  int spriteID = 0;
  int quantity = 0;
  int target = 0;  // the level it goes to
  bool haveTips = false;
};

// One pack of the discount shop (table_activity_shop1).
struct UIDiscountShopTableData {
  int ID = 0;
  int goodsID = 0;
  int activityID = 0;
  int packID = 0;
  int maximumNumberOfPurchases = 0;
  std::string packNameKey;
  std::string packDiscountKey;
  std::string targetNameKey_1_activity;
  std::string targetNameKey_2_homeland;
  std::vector<UIDiscountShopItemTableData> discountShopItemTableDatas;
  PayType payType = PayType::FREE;
  float price = 0;
  std::string appleStoreID;
  std::vector<int> showTimes;
  std::string boxTipsKey;
};

class UIDiscountShopData {
 public:
  void Init();
  bool Loaded() const { return loaded; }
  const std::vector<UIDiscountShopTableData>& GetDiscountShopTableDatas_By_ActivityID(int activityID);
  std::vector<UIDiscountShopTableData> GetDiscountShopTableDatasOfCanBuy_By_ActivityID(int activityID);
  const UIDiscountShopTableData* GetDiscountShopTableData_By_GoodsID(int goodsID, int activityID) const;

 private:
  bool loaded = false;
  std::vector<UIDiscountShopTableData> rows;
  OrderedMap<int, std::vector<UIDiscountShopTableData>> byActivity;
};

// One jar of the mystery jar shop (table_activity_shop2).
struct UIMysteryJarTableData {
  struct PreviewReward_MysteryJar {
    int Type = 0;
    int ID = 0;
  };
  struct AwardProbability_MysteryJar {
    std::string Probability;
    std::string AwardNameKey;
  };
  int bagID = 0;
  int activityID = 0;
  int articleID = 0;
  std::string scoreNum;
  PreviewReward_MysteryJar previewRewardArray[2];
  PayType payType = PayType::FREE;
  float price = 0;
  std::string appleStoreID;
  int showTime = 0;
  int freeCD = 0;
  std::string TipTextKey_1, TipTextKey_2, TipTextKey_3, TipTextKey_4, TipTextKey_5;
  std::vector<AwardProbability_MysteryJar> awardProbabilityArray;
};

class UIMysteryJarData {
 public:
  void Init();
  const std::vector<UIMysteryJarTableData>& GetTableDatasByActivityID(int activityID);
  const UIMysteryJarTableData* GetTableDataByGoodsID(int bagID) const;
  int GetShowTimeByActivityID(int activityID);

  std::string tableName = "table_activity_shop2";

 private:
  std::vector<UIMysteryJarTableData> m_tableDatas;
  OrderedMap<int, std::vector<UIMysteryJarTableData>> m_tableDatasDic;
  bool m_hasInit = false;
};

// One pack of the super points packs (table_activity_shop3).
struct UISuperPointsPackTableData {
  struct GoodsTableData {
    int GoodsType = 0;  // 1 an article, else a creature
    int GoodsArticleID = 0;
    int GoodsQuantity = 0;
    int SendTargetLevel = 0;
  };
  int ID = 0;
  int ActivityID = 0;
  int LocationID = 0;  // the card, 1 to 4
  int BuyTimesLimit = 0;
  int UnlockType = 0;  // 1 bought, 2 collected once the bought ones are sold out
  int ScoreTips = 0;
  std::vector<GoodsTableData> GoodsTableDataList;
  PayType PayType = PayType::USD;
  float Price = 0;
  std::string AppleShopID;
  int GoodsID = 0;
};

class UISuperPointsPackData {
 public:
  static constexpr const char* TableName = "table_activity_shop3";

  void Init();
  const UISuperPointsPackTableData* GetSuperPointsPackTableData(int packID) const { return TableDatasDic.Find(packID); }
  std::vector<int> GetSuperPointsPackIDsByActivityID(int activityID) const {
    return ActivityID_TableID_Dic.GetOr(activityID, {});
  }
  std::vector<UISuperPointsPackTableData> GetSuperPointsPackTableDatasByActivityID(int activityID) const;
  const UISuperPointsPackTableData* GetGetSuperPointsPackTableDataByActivityID_GoodsID(int activityID,
                                                                                       int goodsID) const;

 private:
  OrderedMap<int, UISuperPointsPackTableData> TableDatasDic;
  OrderedMap<int, std::vector<int>> ActivityID_TableID_Dic;
  bool m_alreadyInit = false;
};

// A super points pack's card: locked, to collect, collected, to buy, or bought.
enum class BuyButtonState { Lock = 0, Collect = 1, AlreadyCollect = 2, CommonBuy = 3, AlreadyBuy = 4 };

// The store of the shops inside activities: the discount shop's day, the mystery jar's free claims, the super points
// packs' purchases. Archive table 23.
class ActivityShopProxy : public StorageOf<ActivityShopData> {
 public:
  ActivityShopProxy();
  ~ActivityShopProxy() override;

  static ActivityShopProxy* Current();
  ActivityShopData& Record() { return *data; }
  void SaveData();
  static bool IsTheSameDay(int64_t a, int64_t b);

  // The mystery jar.
  MsyteryJarShopData& GetMsyteryJarShopData(int activityID);
  MsteryJarItemData& GetMysteryJarItemData(int activityID, int bagID);
  int64_t JarTimeElapsed(int activityID) { return GetMsyteryJarShopData(activityID).enterActivityLevelTotleTime; }
  void SetJarTimeElapsed(int activityID, int64_t seconds);
  int64_t GetLastRefreshFreeTime(int activityID, int bagID) {
    return GetMysteryJarItemData(activityID, bagID).lastRefreshFreeTime;
  }
  void SetLastRefreshFreeTime(int activityID, int bagID, int64_t unixSeconds);
  bool GetBagIsInFreeCD(int bagID) const;
  int GetJarBuyTimes(int activityID, int bagID) { return GetMysteryJarItemData(activityID, bagID).buyTimes; }
  void JarBuyOnceTime(int activityID, int bagID);
  void StartFreeCD();
  // The free-claim state of each bag of the timed activity: -1 ready, 0 held back, else its count-down's timer.
  const OrderedMap<int, int>& FreeCDStates() const { return m_bagFreeCDScheduleIDDic; }

  // The discount shop.
  UIDiscountShopData& DiscountTable() { return discountTable; }
  DiscountShopData& GetDiscountShopData(int activityID);
  DiscountShopGoodsData* GetDiscountShopGoodsData(int activityID, int goodsID);
  int GetDiscountBuyTimes(int activityID, int goodsID);
  bool DiscountBuyOnceTime(int activityID, int goodsID);
  int GetShowTimes(int activityID) { return GetDiscountShopData(activityID).showTimes; }
  void ShowOnceTime(int activityID);
  void SetDiscountTimeElapsed(int activityID, int64_t seconds);
  void ResetBuyTimes(int activityID);
  int DiscountActivityID() const { return discountActivityID; }

  // The super points packs' counters.
  SuperPointsPackItemData& GetSuperPointsPackItemData(int activityID, int packID);
  UISuperPointsPackData& SuperPointsTable() {
    superPointsTable.Init();
    return superPointsTable;
  }
  BuyButtonState GetBuyButtonState(int activityID, int packID);
  void SuperPointsBuyOnceTime(int activityID, int packID);
  void CollectOnceTime(int activityID, int packID);
  bool ShowSuperPointsPackIcon(int activityID);

  // The activity stamina shop: one pack a day in each activity that sells one.
  ActivityPhysicalShopData* CurrentShopData();
  ActivityPhysicalShopData* GetActivityPhysicalShopData(int activityID);
  bool AlreadyBought(int activityID);
  void PhysicalBuyOnceTime(int activityID);
  const UIActivityPhysicalShopTableData* GetCurrentActivityPhysicalShopTableData() const;
  void SetUserRank(int userRankID);

 protected:
  void FirstCreateData() override;
  void OnLoadData() override;
  void RegisterEvent() override;
  void UnregisterEvent() override;

 private:
  void OnActivityClose(int activityID, int levelID);
  // The mystery jar's entry and exit, and its jar held on the homeland.
  void JarEnter(int activityId);
  void JarExit();
  void OnJarStartTimer(int activityId, bool start);
  void JarScheduleCallback(int bagId, int count);
  void ShowFreeRedPoint();
  // The discount shop's day.
  void DiscountEnter(int activityId);
  void DiscountExit();
  void StartSchedule();
  void OnScheduleCallback(int count);
  // The stamina shop's day.
  void PhysicalEnter(int activityId);
  void PhysicalEntrySteps();
  void PhysicalExit();
  void StartScheduler();
  void SchedulerCallback(int count);

  UIMysteryJarData jarTable;
  int m_activityID = -1;
  OrderedMap<int, int> m_bagFreeCDScheduleIDDic;
  bool m_specialMysteryJar = false;
  UIDiscountShopData discountTable;
  UISuperPointsPackData superPointsTable;
  int discountActivityID = -1;
  int m_scheduleID = -1;
  int CurrentActivityID = -1;
  Ptr<ActivityPhysicalShopData> m_currentShopData;
  int m_schedulerID = -1;
  int m_userRankID = -1;
  Subscriptions subscriptions;
};

}  // namespace fern
