#pragma once

#include <cstdint>
#include <vector>

#include "base/object.h"
#include "base/routine.h"
#include "core/bus/subscriptions.h"
#include "persistence/base_data.h"
#include "persistence/storage_list.h"

namespace fern {

class SystemShopProxy;
class UISpecialOfferData;

// The saved state of the special offer: the step on offer, the paid steps bought and the steps collected, and when
// the offer's time began.
class SpecialOfferPackData : public BaseData {
 public:
  void ListFields(FieldList& fields) override;

  int CurrentID = 1;  // the step on offer
  StorageList<int> IDs_AlreadyBought;
  StorageList<int> IDs_AlreadyCollect;
  int64_t CD_StartTime = 0;  // 0: not begun
};

// The special offer: a few packs in a fixed order for a while, each free or paid, only the current one to take;
// collecting the last, or the end of its time, closes it for good.
class SystemShop_SpecialOfferPack : public Object {
 public:
  static constexpr int SystemID = 114;
  enum class ButtonStatus { BuyWithLockStatus = 0, BuyStatus = 1, FreeWithLockStatus = 2, FreeStatus = 3 };

  explicit SystemShop_SpecialOfferPack(SystemShopProxy& proxy) : proxy(proxy) {}
  ~SystemShop_SpecialOfferPack() override;

  static UISpecialOfferData& TableData();
  void OnSystemOpen(int systemId, int64_t openTime);
  void StartSchedule();
  void BuySpecialOfferOnePack(int systemShopId);
  void CollectSpecialOfferOnePack(int sequenceID);
  // The steps not yet passed, ascending; the same list is refilled by every call.
  std::vector<int>& GetEffectivePackSequenceIDs();
  ButtonStatus CheckOnePacnButtonStatus(int sequenceID) const;
  bool CheckSomeOneIsSpecialOfferPack(int systemShopId) const;
  void RegisterEvent();
  void UnregisterEvent();

  SpecialOfferPackData& Data() const;

 private:
  void OnScheduler(int count);
  Routine CloseNextFrame();
  void StopTimer();

  SystemShopProxy& proxy;
  int m_schedulerID = -1;
  std::vector<int> m_effectiveSequenceIDs;
  Subscriptions subscriptions;
};

}  // namespace fern
