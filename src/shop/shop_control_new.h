#pragma once

#include <cstdint>
#include <string>
#include <utility>

#include "base/ordered_map.h"
#include "core/bus/subscriptions.h"
#include "persistence/base_data.h"
#include "persistence/base_storage.h"
#include "persistence/storage_dictionary.h"
#include "persistence/storage_list.h"
#include "shop/shop_tab_type.h"
#include "shop/shop_table_data.h"

namespace fern {

class Routine;
class ShopControl_new;
class ShopMonthlyCardModel;

// What the player has done with one goods.
class ShopModel : public BaseData {
 public:
  void ListFields(FieldList& fields) override;

  int goodsId = 0;
  float currentPrice = 0;  // before the row's discount
  int currentLimitType = -1;
  int remainingCount = 0;
  int buyTimes = 0;
  int64_t limitGoodsLastRefreshTimeStamp = 0;
  int lastTimeOfDailyBoxCollect = 0;  // the login day of the last collection; 0 for never
  int goodsStatus = 0;
  int goodsAppearStatus = 0;
  bool newMark = true;
  std::string limitGoodsLastRefreshTime;
};

// The main shop's saved state: archive table 11.
class ShopControlData : public BaseData {
 public:
  void ListFields(FieldList& fields) override;

  std::string firstEnterGameTime;
  std::string karaShopRefreshTime;
  std::string commonGoodsRefreshTime;
  int64_t karaShopRefreshTimeStamp = 0;
  int64_t commonGoodsRefreshTimeStamp = 0;
  StorageDictionary<int, int64_t> pageGroupRefreshTimeStamp;  // refresh group → its last boundary, device seconds
  StorageDictionary<int, StorageDictionary<int, StorageList<int>>> pageRandomGoodsIDs;  // page → group → goods
  StorageList<int> karaGoodsIDs;
  StorageList<int> karaRewardIDs;
  StorageDictionary<int, Ptr<ShopModel>> goodsDatas;
  StorageDictionary<int, Ptr<ShopMonthlyCardModel>> monthlyCardDatas;
  std::string showSpecialTabTime;  // UTC; empty until the shop was opened in the homeland
};

// The base of the shop's rule modules.
class ShopControl_BaseFunction : public Object {
 public:
  ShopControl_BaseFunction(ShopControl_new& store, ShopControlData& record)
      : ShopControl(store), ShopControlData(record) {}
  virtual void RegisterEvent() {}
  virtual void UnregisterEvent() {}

  // The number of days on which the player came back.
  static int GetAgeOfDay();

 protected:
  ShopControl_new& ShopControl;
  fern::ShopControlData& ShopControlData;
};

class ShopControl_OnOrOffShelfFunction : public ShopControl_BaseFunction {
 public:
  using ShopControl_BaseFunction::ShopControl_BaseFunction;
  bool CheckGoodsOnOrOffShelf(int goodsID) const;
  bool CheckGoodsOnOrOffShelf(const ShopGoodsTableData& goods) const;
  bool CheckOffShelfCondition(const ShopGoodsTableData& goods) const;
  bool CheckOnShelfCondition(const ShopGoodsTableData& goods) const;
  bool CheckGoodsGroupOnShelf(int goodsGroupID) const;
  bool CheckGoodsGroupOnShelf(const ShopGroupTableData& group) const;
  static int CurrentSeason();
};

class ShopControl_OnShelfGoodsShowOrNotFunction : public ShopControl_BaseFunction {
 public:
  using ShopControl_BaseFunction::ShopControl_BaseFunction;
  bool CheckOnShelfGoodsShowOrNot(int goodsID) const;
};

class ShopControl_UnlockFunction : public ShopControl_BaseFunction {
 public:
  using ShopControl_BaseFunction::ShopControl_BaseFunction;
  bool GetGoodsUnlockState(int goodsID) const;
  static bool CheckUnlockCondition_HeroicInstanceLevel(int heroicInstanceLevel);
  static bool CheckUnlockCondition_StarsCount(int starCount);
};

class ShopControl_PageRefreshFunction : public ShopControl_BaseFunction {
 public:
  using ShopControl_BaseFunction::ShopControl_BaseFunction;
  // Whether the page's refresh group is due, and the seconds to its next refresh; with `runRealRefreshLogic` it moves
  // the group's stamp and draws its goods again.
  bool CheckPageRefresh(int pageID, int& timer, bool runRealRefreshLogic);
  void StarAllSchedule();
  void StopAllSchedule();
  void StarSchedule(int pageID);
  void StopSchedule(int pageID);
  // A refresh paid for: new goods, never the very set it replaces while the page's groups can offer another.
  void ManualRefreshPage(int pageId);
  void RefreshShopPage(int pageGroupID, bool unlikeTheLast = false);
  StorageDictionary<int, StorageList<int>> GetRandomGoodsInPage(int pageId) const;

 private:
  void StartCountdown(int group, int page, int seconds);
  StorageDictionary<int, StorageList<int>> DrawUnlike(int pageId) const;
  OrderedMap<int, int> m_pageGroupRefreshSchedulerIDsDic;
};

class ShopControl_LimitFunction : public ShopControl_BaseFunction {
 public:
  using ShopControl_BaseFunction::ShopControl_BaseFunction;
  void RegisterEvent() override;
  void UnregisterEvent() override;
  void ShopPageRefreshFunc(int pageId);
  // Restores the day limits of the pages whose period has come round (-1: every page), once a period.
  bool CheckLimitGoods_PageRefreshTime(int pageId);

 private:
  Subscriptions subscriptions;
};

enum class KaraGiftStatus { None = 0, AlreadyCollect = 1, CanCollect = 2, CannotCollectYet = 3 };

class ShopControl_KaraFunction : public ShopControl_BaseFunction {
 public:
  using ShopControl_BaseFunction::ShopControl_BaseFunction;
  bool GetKaraData(StorageList<int>& karaGoods, StorageList<int>& karaRewards);
  bool CheckKaraTime();
  void RefreshKaraData();
  std::pair<int, KaraGiftStatus> GetKaraGiftStatus();
};

class ShopControl_DailyBoxFunction : public ShopControl_BaseFunction {
 public:
  using ShopControl_BaseFunction::ShopControl_BaseFunction;
  int GetDailyBoxIndex(int goodsID);
  bool CheckDailyBoxCanCollect(int goodsID);
  void CollectDailyBox(int goodsID);
};

class ShopControl_GetTabGoodsIDsFunction : public ShopControl_BaseFunction {
 public:
  using ShopControl_BaseFunction::ShopControl_BaseFunction;
  StorageDictionary<int, StorageList<int>> GetTabEffectiveGoodsIDs(int tabID, int levelID);
};

class ShopControl_CommonFunction : public ShopControl_BaseFunction {
 public:
  using ShopControl_BaseFunction::ShopControl_BaseFunction;
  bool IsShowSpecialTab() const;
  void OpenShopInHomeland();
  // Applies the goods' price rule to its record.
  void CheckPrice(const ShopGoodsTableData& goods, ShopModel& model) const;
  static int GetCount(int mergeGroupId);
};

// The shop's monthly card: collected once a local day on trusted time, until its days since the first are spent.
class ShopControl_MonthlyCardFunction : public ShopControl_BaseFunction {
 public:
  using ShopControl_BaseFunction::ShopControl_BaseFunction;
  ~ShopControl_MonthlyCardFunction() override;

  // Made when missing and the card exists; null for a goods that is no card.
  ShopMonthlyCardModel* GetMonthlyCardData_ByID(int goodsID);
  // NONE without record.
  int GetMonthlyCardStatus(int goodsID);
  bool ExchangeMonthlyCardStatus(int goodsID, int status);
  // 1: today's goods wait; 0: taken today (or no such card); -1: not bought, spent, or no trusted time.
  int GetMonthlyCardCurrentCanCollectionTimes(int goodsID);
  // Days left, today's included; -1 without record or trusted time.
  int GetMonthlyCardRemainingCollectionDays(int goodsID);
  // Records a day's collection; the caller grants the goods, and has checked that today is still to take.
  bool CollectMonthlyCardOnceTime(int goodsID);
  bool CheckMonthlyCardIsInvalid(const ShopMonthlyCardModel& card, int64_t now, bool collectedToday) const;
  // Repairs of records of earlier versions.
  void MonthlyCard_Fix(int goodsID);
  void MonthlyCard_Fix2(int goodsID);
  // The daily refresh, while the shop's window is open.
  void StartMonthlyCardSchedule();
  void StopMonthlyCardSchedule();
  bool CheckMonthlyCardRefreshTime(int& timer);

 private:
  // Local calendar days from the card's first day to now.
  static int64_t DaysSinceFirstDay(const ShopMonthlyCardModel& card, int64_t now);
  static bool SameLocalDay(int64_t a, int64_t b);

  int m_schedulerID = -1;
};

// The main shop's store: goods records, counts and prices, with its rules in the modules.
class ShopControl_new : public BaseStorage {
 public:
  ShopControl_new();

  Ptr<ShopModel> GetShopModelData_ByID(int goodsID);
  int GetGoodsRemainingCount(int goodsID);
  bool ReduceGoodsRemainingCount(int goodsID, int changeCount);
  bool ResetRemainingCount(int goodsID);
  float GetCurrentPrice(int goodsID);
  void PriceChanged(int goodsId);
  int GetBuyTimes(int goodsID);
  bool IsShowNewMark(int goodsID);
  void ShowNewMark(int goodsID);
  void RefreshShopRedPoint();
  void InitShopModelDatas();
  void StartSaveData();
  // What the player has just paid for: the record goes into the tree now and is written at the end of this frame,
  // with the wallet that paid, so that a kill soon after neither undoes it nor keeps the price without it.
  void SavePaidNow();
  void RefreshKaraShop();
  void RefreshDailyLimit() {}
  void RefreshDailyBox(int) {}

  void RegisterEvent() override;
  void UnregisterEvent() override;

  Ptr<ShopControlData> data = Make<ShopControlData>();
  Ptr<ShopControl_CommonFunction> CommonFunction;
  Ptr<ShopControl_OnOrOffShelfFunction> OnOrOffShelfFunction;
  Ptr<ShopControl_UnlockFunction> UnlockFunction;
  Ptr<ShopControl_MonthlyCardFunction> MonthlyCardFunction;
  Ptr<ShopControl_KaraFunction> KaraFunction;
  Ptr<ShopControl_LimitFunction> LimitFunction;
  Ptr<ShopControl_DailyBoxFunction> DailyBoxFunction;
  Ptr<ShopControl_PageRefreshFunction> PageRefreshFunction;
  Ptr<ShopControl_GetTabGoodsIDsFunction> GetTabGoodsIDsFunction;
  Ptr<ShopControl_OnShelfGoodsShowOrNotFunction> OnShelfGoodsShowOrNotFunction;

 protected:
  BaseData* bData() const override { return data.Get(); }
  void FirstCreateData() override;

 private:
  void RealTimeValidCB(bool isValid, int64_t curTime);
  void OnActivityClose(int activityID, int levelID);
  Routine SaveNextFrame();
  Routine PriceNextFrame(int goodsId);

  bool m_dataSaving = false;
  Subscriptions subscriptions;
};

}  // namespace fern
