#pragma once

#include <cstdint>
#include <vector>

#include "base/object.h"
#include "core/bus/subscriptions.h"
#include "packs/gift_pack_logic.h"
#include "persistence/base_data.h"
#include "persistence/storage_list.h"

namespace fern {

class SystemShopProxy;
struct UISystemShopTableData;

// The saved state of the gift packs: the current cycle, and the packs that are open.
class GiftPackData : public BaseData {
 public:
  // One open pack: which, since when, and on which of the two buttons.
  class GiftPackSubData : public BaseData {
   public:
    void ListFields(FieldList& fields) override;

    int systemShopID = 0;
    int64_t CDStartTimeStamp = 0;
    int uiButotnIndex = -1;
  };

  void ListFields(FieldList& fields) override;

  int64_t CycleStartTimeStamp = 0;  // 0: no cycle has begun
  int TriggerTimes = 0;
  int CycleStartPopulation = 0;
  StorageList<Ptr<GiftPackSubData>> SubDataList;  // in opening order, at most two
};

using GiftPackSubData = GiftPackData::GiftPackSubData;

// The gift packs, which open by themselves: every five minutes the player may qualify for new ones, at most two open
// at once, each with its own countdown, and no more than so many in a cycle of some days.
class SystemShop_GiftPack : public Object {
 public:
  static constexpr int MaxCount_OpenGiftPack_TheSameTime = 2;
  static constexpr char BaseConfigID[] = "221";
  static constexpr char CycleField[] = "Parameter1";
  static constexpr char TriggerTimesField[] = "Parameter2";
  static constexpr int TimerTriggerInterval = 300000;

  explicit SystemShop_GiftPack(SystemShopProxy& proxy);
  ~SystemShop_GiftPack() override;

  // Starts the cycles of gift packs, once the player's layer is known.
  void StartFunctionLogic();
  // Announces every open pack and makes sure each counts down.
  void NotifyGiftPackDatas();
  // A pack was bought or its time ran out.
  void CloseSubSystemShop(int systemShopId);
  const std::vector<Ptr<GiftPackSubData>>& GetGetOpenGiftPackDataList() const;
  void HandSystemGoods(const UISystemShopTableData* row) { m_tampSystemShopTableData = row; }
  void RegisterEvent();
  void UnregisterEvent();

  GiftPackData& Data() const;
  GiftPack_Logic& Logic() { return m_giftPackLogic; }
  bool Started() const { return m_hadReceiveRankLayerMSG; }

 private:
  void ReadTableData();
  bool IsCrossCycle() const;
  void ResetDatas();
  void SchedulerCB();
  void StartCycleTimer();
  void StartSystemShopTimer();
  void SchedulerCB_SystemShop(int systemShopId, int count);
  bool CanOpenANewGiftPack() const;
  int GetValidUIButtonIndex() const;
  void CancelTimers();

  SystemShopProxy& proxy;
  int m_TimeOfCycle = 0;
  int m_MaxTimesOfTirgger = 0;
  int m_timerSchedulerID = 0;
  int m_timerSchedulerID_0 = -1;
  int m_timerSchedulerID_1 = -1;
  bool m_hadReceiveRankLayerMSG = false;
  GiftPack_Logic m_giftPackLogic;
  const UISystemShopTableData* m_tampSystemShopTableData = nullptr;
  Subscriptions subscriptions;
};

}  // namespace fern
