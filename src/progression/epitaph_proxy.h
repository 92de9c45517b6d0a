#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "base/delegate.h"
#include "base/event.h"
#include "persistence/base_data.h"
#include "persistence/base_storage.h"
#include "persistence/storage_list.h"

namespace fern {

// A chest slot's state. An empty slot is Locked.
enum class TreasureBoxStatu {
  Locked = 0,            // waiting; its unlock can be started
  Unlocking = 1,         // its timer runs
  CanReceive = 2,        // unlocked
  ReceivedByDimond = 3,  // waiting while another unlocks: only diamonds open it
};

// One chest slot. BoxId 0 is an empty one.
class TreasureBoxData : public BaseData {
 public:
  TreasureBoxData() = default;
  TreasureBoxData(int boxId, int64_t unlockTime, int unlockPay, std::string getSound, std::string unlockSound,
                  int advertisement);

  void ListFields(FieldList& fields) override;

  int BoxId = 0;
  // While waiting, the unlock's length in seconds; while unlocking, the Unix time in seconds at which it ends.
  int64_t UnLockTime = 0;
  int UnLockPay = 0;  // seconds of the unlock that one diamond buys
  TreasureBoxStatu statu = TreasureBoxStatu::Locked;
  std::string GetSound;
  std::string UnlockSound;
  int UnlockMaxTimer = 0;
  int Advertisement = 0;  // seconds that a watched advert takes off
};

class EpitaphData : public BaseData {
 public:
  void ListFields(FieldList& fields) override { fields.Add("boxes", boxes); }

  StorageList<Ptr<TreasureBoxData>> boxes;  // the slots, in order
};

// The slots in which the chests that levels give wait to be unlocked, one at a time, over real time.
class EpitaphProxy : public StorageOf<EpitaphData> {
 public:
  using Slots = std::vector<Ptr<TreasureBoxData>>;

  EpitaphProxy();

  const StorageList<Ptr<TreasureBoxData>>& Datas() const { return data->boxes; }
  // Puts a chest in the first empty slot, waiting for diamonds while another unlocks; false when all are full.
  bool JudgeEpitaphHaveEmpty(const Ptr<TreasureBoxData>& box);
  // True when every slot holds a chest.
  bool JudgeEpitaphHaveEmpty() const;
  bool JudgeEpitaphHaveUnlock(int& index) const;
  bool EpitaphAdIsReady() const;
  int HasEmptyNum() const;
  void SetEpitaphDatas(const Ptr<TreasureBoxData>& box, int index, TreasureBoxStatu stuta);
  // Frees or holds the other slots, by the state that the changed slot had before.
  void SetOtherDataStuta(int index, TreasureBoxStatu stuta);

  // A listener of the slots as they stand after a change.
  using delEpitaphNotify = Action<Slots>;
  void AddEpitaphNotifyListen(const delEpitaphNotify& listener);
  void RemoveEpitaphNotifyListen(const delEpitaphNotify& listener);

  void PlayEpitaphAd(int index);
  void PlayAdCallBack(int adId, bool success);

  int AdId = -1;

 private:
  void FirstCreateData() override;
  void ParseData() override;
  void JudgeDataEnough();
  void Announce() const;

  Event<void(Slots)> _onEpitaphNotify;
  int m_index = -1;
};

}  // namespace fern
