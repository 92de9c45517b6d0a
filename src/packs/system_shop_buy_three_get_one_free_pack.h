#pragma once

#include "base/object.h"
#include "core/bus/subscriptions.h"
#include "persistence/base_data.h"
#include "persistence/storage_dictionary.h"

namespace fern {

class SystemShopProxy;

// How often each pack of a buy-three-get-one-free group was bought and collected.
class BuyThreeGetOneFreePackGroupData : public BaseData {
 public:
  class BuyThreeGetOneFreePackItemData : public BaseData {
   public:
    void ListFields(FieldList& fields) override;

    int SystemID = 0;
    int GroupID = 0;
    int buyTimes = 0;
    int collectTimes = 0;
  };

  void ListFields(FieldList& fields) override;

  int GroupID = 0;
  StorageDictionary<int, Ptr<BuyThreeGetOneFreePackItemData>> BuyThreeGetOneFreePackItemDatas;
};

// Buy three, get one free: the paid packs of group 1 are bought one by one, and the free pack opens once all were.
class SystemShop_BuyThreeGetOneFreePack : public Object {
 public:
  static constexpr int GroupID = 1;
  // The states of a pack's buy button.
  enum class eBuyButtonState { Lock = 0, Collect = 1, AlreadyCollect = 2, CommonBuy = 3, AlreadyBuy = 4 };

  explicit SystemShop_BuyThreeGetOneFreePack(SystemShopProxy& proxy) : proxy(proxy) {}

  void RegisterEvent();
  void UnregisterEvent();
  void BuyOnceTime(int groupId, int systemShopId);
  void CollectOnceTime(int groupId, int systemShopId);
  BuyThreeGetOneFreePackGroupData::BuyThreeGetOneFreePackItemData& GetItemData(int groupId, int systemShopId);
  BuyThreeGetOneFreePackGroupData& GetGroupData(int groupId);
  eBuyButtonState GetBuyButtonState(int systemShopId);
  eBuyButtonState GetBuyButtonState_unlockType2(int groupId, int systemShopId);

 private:
  void SystemShopBuySuccessFunc(int systemShopId);

  SystemShopProxy& proxy;
  Subscriptions subscriptions;
};

}  // namespace fern
