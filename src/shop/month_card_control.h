#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "base/ordered_map.h"
#include "core/bus/subscriptions.h"
#include "persistence/base_data.h"
#include "persistence/base_storage.h"
#include "persistence/storage_dictionary.h"
#include "persistence/storage_list.h"

namespace fern {

class ShopMonthlyCardModel;

// One new monthly card: a row of table_monthlycard.
struct MonthCardItemTableData {
  int MonthlyCardId = 0;  // also the ShopID of its store product
  int CollectionDays = 0;
  int RewardIcon = 0;
  int FirstRewardId = -1;  // currency of the one-time reward; -1 for none
  int FirstRewardNum = -1;
  int EveryRewardId = 0;
  int EveryRewardNum = 0;
  float Price = 0;
  float Discount = 0;
  std::string AppleId;
  std::string MonthlyCardNameKey;
};

// table_monthlycard, read once, in table order; a repeated id keeps its first row.
struct MonthCardTableData {
  static constexpr char tableName[] = "table_monthlycard";
  MonthCardTableData() = default;
  static MonthCardTableData Read();
  const MonthCardItemTableData* GetData(int cardId) const { return datas.Find(cardId); }
  const OrderedMap<int, MonthCardItemTableData>& GetAllData() const { return datas; }

  OrderedMap<int, MonthCardItemTableData> datas;
};

class MonthCardControlData : public BaseData {
 public:
  void ListFields(FieldList& fields) override;

  bool IsOpen = false;
  StorageDictionary<int, Ptr<ShopMonthlyCardModel>> monthDatas;
  // Cards paid for while the clock could not be trusted: they start, and pay their first reward, once it can.
  StorageList<int> pendingCards;
};

// The new monthly cards: bought for money, each pays a one-time reward with the purchase and then a reward on every
// local calendar day for so many days. Every date is taken from the trusted clock, and only while it is trusted.
class MonthCardControl : public StorageOf<MonthCardControlData> {
 public:
  static constexpr int MonthCardSystemOpenid = 222;

  MonthCardControl();
  ~MonthCardControl() override;

  bool MonthSystemIsOpen() const { return data->IsOpen; }
  // Once per day change: expiry and day counts of every card, then the timer to the next local midnight.
  void CheckMonthCards();
  void BuyMonthlyCard(int cardId);
  // The store's grant of a paid card. True when it is the player's: started, or kept until the clock is trusted.
  bool BuyMonthlyCardSuccess(int cardId);
  bool ReceiveMonthlyCard(int cardId);
  bool MonthIsHasCanReceive() const;
  bool TodayIsReceived(int cardId) const;
  ShopMonthlyCardModel* GetMonthCardData(int cardId) const;
  const MonthCardItemTableData* GetMonthCardTableData(int cardId) const { return tableData.GetData(cardId); }
  const OrderedMap<int, MonthCardItemTableData>& GetAllTableData() const { return tableData.GetAllData(); }
  // The trusted time in Unix seconds, or none while the clock cannot be trusted.
  static std::optional<int64_t> TrustedNow();

  void RegisterEvent() override;
  void UnregisterEvent() override;

 protected:
  void FirstCreateData() override;
  void OnLoadData() override;

 private:
  void AddMissingCards();
  void DefaultMonthlyModel(ShopMonthlyCardModel& card, int cardId) const;
  void UpdateDayCounts(ShopMonthlyCardModel& card, int64_t now) const;
  void StartCard(int cardId, int64_t now);
  void GrantPending();
  void StartTimeCountDown(int64_t now);
  void OnDayChange();
  void OnSystemOpen(int systemId, int64_t);
  void OnClockChanged(bool valid, int64_t);
  void Save();

  MonthCardTableData tableData;
  bool IsCheck = false;
  int schedulerId = -1;
  Subscriptions subscriptions;
};

}  // namespace fern
