/*
 * Keeps the slots for treasure boxes: it fills them, finds empty or unlocking ones, and cuts a
 * box's unlock time after an advert. A slot counts as empty when it is null or its BoxId is 0.
 * Placing a box, setting a slot and a successful advert each end in Announce, which hands the
 * listeners the present slots. An advert runs in two steps, joined by m_index: PlayEpitaphAd notes
 * the slot, and PlayAdCallBack uses it up.
 */
#include "progression/epitaph_proxy.h"

#include <utility>

#include "ads_analytics/ad_system.h"
#include "config/base_config.h"

namespace fern {
namespace {

constexpr int kAdvertRow = 206;
constexpr int kDefaultAdvertSeconds = 3600;
constexpr size_t kSlots = 3;

}  // namespace

// UnlockMaxTimer keeps the starting time, as an int, while adverts later reduce UnLockTime.
TreasureBoxData::TreasureBoxData(int boxId, int64_t unlockTime, int unlockPay, std::string getSound,
                                 std::string unlockSound, int advertisement)
    : BoxId(boxId),
      UnLockTime(unlockTime),
      UnLockPay(unlockPay),
      GetSound(std::move(getSound)),
      UnlockSound(std::move(unlockSound)),
      UnlockMaxTimer(static_cast<int>(unlockTime)),
      Advertisement(advertisement) {}

void TreasureBoxData::ListFields(FieldList& fields) {
  fields.Add("BoxId", BoxId);
  fields.Add("UnLockTime", UnLockTime);
  fields.Add("UnLockPay", UnLockPay);
  fields.Add("statu", statu);
  fields.Add("GetSound", GetSound);
  fields.Add("UnlockSound", UnlockSound);
  fields.Add("UnlockMaxTimer", UnlockMaxTimer);
  fields.Add("Advertisement", Advertisement);
}

EpitaphProxy::EpitaphProxy() : AdId(BaseSetting(kAdvertRow, -1)) {}

void EpitaphProxy::FirstCreateData() {
  data->boxes.clear();
  for (size_t i = 0; i < kSlots; ++i) data->boxes.push_back(Make<TreasureBoxData>());
}

void EpitaphProxy::ParseData() {
  for (const Ptr<TreasureBoxData>& box : data->boxes) {
    // A stored 0 stands for the default of 3600, put in here before an advert can subtract it.
    if (box && box->Advertisement == 0) box->Advertisement = kDefaultAdvertSeconds;
  }
  JudgeDataEnough();
}

// Only adds slots; a longer list keeps its extra ones.
void EpitaphProxy::JudgeDataEnough() {
  while (data->boxes.size() < kSlots) data->boxes.push_back(Make<TreasureBoxData>());
}

// Listeners get a list of their own, so changing it leaves the stored list alone.
void EpitaphProxy::Announce() const { _onEpitaphNotify(Slots(data->boxes.begin(), data->boxes.end())); }

// Puts the box into the first empty slot, and returns false without announcing if the box is null
// or no slot is free.
bool EpitaphProxy::JudgeEpitaphHaveEmpty(const Ptr<TreasureBoxData>& box) {
  if (!box) return false;
  for (Ptr<TreasureBoxData>& slot : data->boxes) {
    if (slot && slot->BoxId != 0) continue;
    slot = box;
    if (int unlocking = -1; JudgeEpitaphHaveUnlock(unlocking)) box->statu = TreasureBoxStatu::ReceivedByDimond;
    Announce();
    return true;
  }
  return false;
}

// True when no slot is empty: one null slot or one BoxId of 0 makes it false.
bool EpitaphProxy::JudgeEpitaphHaveEmpty() const {
  for (const Ptr<TreasureBoxData>& slot : data->boxes) {
    if (!slot || slot->BoxId == 0) return false;
  }
  return true;
}

bool EpitaphProxy::JudgeEpitaphHaveUnlock(int& index) const {
  index = -1;
  for (size_t i = 0; i < data->boxes.size(); ++i) {
    if (data->boxes[i] && data->boxes[i]->statu == TreasureBoxStatu::Unlocking) {
      index = static_cast<int>(i);
      return true;
    }
  }
  return false;
}

// Looks only at whether a box is unlocking, without asking the ad system.
bool EpitaphProxy::EpitaphAdIsReady() const {
  int index = -1;
  return JudgeEpitaphHaveUnlock(index);
}

int EpitaphProxy::HasEmptyNum() const {
  int empty = 0;
  for (const Ptr<TreasureBoxData>& slot : data->boxes) empty += !slot || slot->BoxId == 0 ? 1 : 0;
  return empty;
}

// A null box puts a new default one in the slot. The status given here steers the other slots
// alone; this slot's own stays as the box brings it.
void EpitaphProxy::SetEpitaphDatas(const Ptr<TreasureBoxData>& box, int index, TreasureBoxStatu stuta) {
  if (index < 0 || index >= static_cast<int>(data->boxes.size())) return;
  data->boxes[index] = box ? box : Make<TreasureBoxData>();
  SetOtherDataStuta(index, stuta);
  Announce();
}

void EpitaphProxy::SetOtherDataStuta(int index, TreasureBoxStatu stuta) {
  for (size_t i = 0; i < data->boxes.size(); ++i) {
    const Ptr<TreasureBoxData>& slot = data->boxes[i];
    if (static_cast<int>(i) == index || !slot) continue;
    if (stuta == TreasureBoxStatu::Unlocking && slot->statu == TreasureBoxStatu::ReceivedByDimond) {
      slot->statu = TreasureBoxStatu::Locked;
    } else if (stuta == TreasureBoxStatu::Locked && slot->statu == TreasureBoxStatu::Locked) {
      slot->statu = TreasureBoxStatu::ReceivedByDimond;
    }
  }
}

void EpitaphProxy::AddEpitaphNotifyListen(const delEpitaphNotify& listener) {
  if (listener) _onEpitaphNotify.Add(listener);
}

void EpitaphProxy::RemoveEpitaphNotifyListen(const delEpitaphNotify& listener) {
  if (listener) _onEpitaphNotify.Remove(listener);
}

void EpitaphProxy::PlayEpitaphAd(int index) {
  // The callback is told only the advert's id, so the slot is remembered here.
  m_index = index;
  AdSystem::GetInstance().PlayAd(AdId, {this, &EpitaphProxy::PlayAdCallBack});
}

void EpitaphProxy::PlayAdCallBack(int adId, bool success) {
  // Taken and reset before the checks, so that a failed advert leaves no slot behind and a
  // repeated callback cuts no time twice.
  const int index = std::exchange(m_index, -1);
  if (adId != AdId || !success || index < 0 || index >= static_cast<int>(data->boxes.size())) return;
  // With an Advertisement of 3600, an UnLockTime of 10000 becomes 6400.
  if (const Ptr<TreasureBoxData>& slot = data->boxes[index]) slot->UnLockTime -= slot->Advertisement;
  Announce();
}

}  // namespace fern
