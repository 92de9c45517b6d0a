#pragma once

#include <cstdint>

#include "base/object.h"
#include "base/ordered_map.h"
#include "core/bus/subscriptions.h"
#include "persistence/base_data.h"

namespace fern {

class SystemShopProxy;
struct UISystemShopTableData;

// The saved state of the piggy bank: the worker stamina stored in it, whether this period's bank was bought, and the
// layer whose row the period uses (0 before one was chosen).
class PiggyBankPackData : public BaseData {
 public:
  void ListFields(FieldList& fields) override;

  int PhysicalCount = 0;
  bool IsBuy = false;
  int lastUserRank = 0;
};

// One bank, for the layers that it serves: a row of table_physical_bank.
struct PiggyBankPack_TableData_Item {
  int UserLayer = 0;
  int SystemShopid = 0;
  int Conversion = 0;     // stored per unit of worker stamina spent
  int PurchaseValue = 0;  // stored amount from which it can be bought
  int Max = 0;
};

struct PiggyBankPack_TableData {
  static constexpr char tableName[] = "table_physical_bank";

  void Read();
  const PiggyBankPack_TableData_Item* GetData(int userRankId) const { return tabledatas.Find(userRankId); }
  void Add(const PiggyBankPack_TableData_Item& item) { tabledatas.TryAdd(item.UserLayer, item); }

  OrderedMap<int, PiggyBankPack_TableData_Item> tabledatas;
};

// The piggy bank: while its period runs, the worker stamina that the player spends fills it, and once it holds enough
// the player may buy it, which pays the stored stamina out.
class SystemShop_PiggyBankPack : public Object {
 public:
  static constexpr int PiggyBankPackSystemOpenId = 221;

  explicit SystemShop_PiggyBankPack(SystemShopProxy& proxy);

  void RegisterEvent();
  void UnregisterEvent();
  void StartRefreshPiggyGift(int userRankID);
  void SetUserRank(int userRankID);
  bool IsCanBuy() const;
  void OnGiftBuy();
  // The purchase flow's report of a paid bank: it pays the stored stamina, once.
  void OnGiftBuySuccess();
  const UISystemShopTableData* TableData();

  int PiggyBankPackSystemShopId() const { return _PiggyBankPackSystemShopId; }
  int PhysicalCanBuyNeedValue() const { return _PhysicalCanBuyNeedValue; }
  int PhysicalMaxStorageValue() const { return _PhysicalMaxStorageValue; }
  PiggyBankPackData& Data() const;
  PiggyBankPack_TableData& Table() { return piggyBankUserRabkTableData; }

  int UserRankID = -1;
  bool IsSystemOpen = false;
  bool IsInShowTime = false;
  int timeCount = 0;
  // What the last purchase paid out, for the window to show flying.
  int lastPaidOut = 0;

 private:
  bool SetPiggyBankPack_TableData_Item();
  void CountDownCallBack(int packId, int count);
  void OnUseCurrency(int num, int64_t id);
  void OnSystemOpen(int systemId, int64_t);

  SystemShopProxy& proxy;
  int _PiggyBankPackSystemShopId = 0;
  int _PhysicalConversionValue = 0;
  int _PhysicalCanBuyNeedValue = 0;
  int _PhysicalMaxStorageValue = 0;
  const UISystemShopTableData* tableData = nullptr;
  int tableDataId = 0;
  PiggyBankPack_TableData piggyBankUserRabkTableData;
  const PiggyBankPack_TableData_Item* item_tableData = nullptr;
  Subscriptions subscriptions;
};

}  // namespace fern
