#pragma once

#include <array>
#include <cstdint>

#include "base/object.h"
#include "core/bus/subscriptions.h"
#include "persistence/base_data.h"
#include "persistence/storage_dictionary.h"

namespace fern {

class SystemShopProxy;
struct UISystemShopTableData;

// The saved state of the three-days value pack: which days were collected, when it was bought, and since when it is
// offered.
class ThreeDaysValuePackData : public BaseData {
 public:
  ThreeDaysValuePackData();
  void ListFields(FieldList& fields) override;

  StorageDictionary<int, int> StatusDic;  // day 0..2 → 1 when collected
  int64_t BuyTime_TimeStamp = 0;
  int64_t StartShow_TimeStamp = 0;
};

// A pack bought once that pays over three local days: day 1 with the purchase, days 2 and 3 from the start of the
// following days, collected in its window.
class SystemShop_ThreeDaysValuePack : public Object {
 public:
  static constexpr int GroupID = 2;
  static constexpr int PackID_1 = 111;
  enum class CollectStatus { Locked = 0, CanCollect = 1, AlreadyCollect = 2 };

  explicit SystemShop_ThreeDaysValuePack(SystemShopProxy& proxy);

  void RegisterEvent();
  void UnregisterEvent();
  bool BuyValuePack3Days();
  bool CollectValuePack(int index);
  bool CheckAlreadyBuyOrNot() const;
  std::array<CollectStatus, 3> GetPackItemStatus() const;
  bool CanCollectAnyOne() const;
  bool ShowRedPoint() const;
  bool ThreeDaysValuePackIsAvailable();
  void OpenThreeDaysValuePack(int64_t timeStamp);
  int64_t GetThreeDaysValuePackOpenTimeStamp() const;
  void OnRealTimeChanged();
  const UISystemShopTableData* TableData_1();
  // Grants a day's goods, onto the map that the window was opened on or into that map's mailbox.
  void SendAward(int index, int levelIDOfPackLocated) const;

  ThreeDaysValuePackData& Data() const;

 private:
  void SystemShopBuySuccessFunc(int systemShopID);

  SystemShopProxy& proxy;
  const UISystemShopTableData* tableData_1 = nullptr;
  Subscriptions subscriptions;
};

}  // namespace fern
