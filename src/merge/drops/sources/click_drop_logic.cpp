/*
 * Runs the click drops of a sprite: each slot has a stock of clicks that taps use up and a
 * countdown that refills it. The table's settings are paired with saved records when the logic is
 * built, and progress is written to those records. A tap can be tried first, which leaves a seed
 * behind, and then carried out with that seed. Frames and accelerated time advance the same
 * countdown.
 */
#include "merge/drops/sources/click_drop_logic.h"

#include <algorithm>

#include "base/numbers.h"
#include "core/util/fixed_random.h"
#include "platform/app/random.h"

namespace fern {

using platform::Random;

// Only a new record gets a countdown and a stock; a loaded one keeps its progress.
void NAClickDropItem::Init() {
  if (record->IsSetData) return;
  record->IsSetData = true;
  record->NextCDTime = static_cast<float>(ToInt(clickDrop.OutputCD));
  ResetDropTimes();
}

void NAClickDropItem::ResetDropTimes() {
  // The draw leaves out its upper bound, hence the added 1: a range of 1 to 3 gives 1, 2 or 3
  // clicks.
  record->EnableDropTimes = Random::Range(clickDrop.ClickTimesMin, clickDrop.ClickTimesMax + 1);
}

void NAClickDropItem::OnFrame(float deltaTime) {
  bool resetCD = false;
  OnFrame(deltaTime, resetCD);
}

void NAClickDropItem::OnFrame(float deltaTime, bool& resetCD) {
  record->NextCDTime -= deltaTime;
  resetCD = ResetCD();
}

// A refill replaces what is left of the stock instead of adding to it. The countdown starts again
// from the full time, whatever it overshot: at -5 with 60 seconds to wait, it goes back to 60, not
// 55.
bool NAClickDropItem::ResetCD() {
  if (clickDrop.OutputCD <= 0 || record->NextCDTime > 0) return false;
  ResetDropTimes();
  record->NextCDTime = clickDrop.OutputCD;
  return true;
}

// No value means that the slot does not refill, while 0 means that a refill is due.
std::optional<float> NAClickDropItem::SecondsToRefill() const {
  if (clickDrop.OutputCD <= 0) return std::nullopt;
  return std::max(record->NextCDTime, 0.0f);
}

// The same seed gives the same answer, so a slot rolled again with the seed of its trial comes out
// the same. A draw of 30 becomes 0.30 and hits when the rate is at least that.
bool NAClickDropItem::Roll(int seed) const {
  FixedRandom random(seed);
  return clickDrop.Rate >= static_cast<float>(random.Next(1, 100)) * 0.01f;
}

// The click is spent before the roll, so a miss costs one too. The drop id is filled in even on a
// miss, so callers must go by the result.
bool NAClickDropItem::Drop(int seed, int& dropId) {
  if (record->EnableDropTimes < 1) return false;
  --record->EnableDropTimes;
  ++record->DropCount;
  dropId = clickDrop.DropID;
  return Roll(seed);
}

// Rolls as Drop does but leaves the record untouched.
bool NAClickDropItem::TryDrop(int seed, int& dropId) const {
  if (record->EnableDropTimes < 1) return false;
  dropId = clickDrop.DropID;
  return Roll(seed);
}

bool NAClickDropItem::ClickDeadDrop(int& dropId) const {
  if (clickDrop.ClickDeadDropProbability <= 0) return false;
  if (Random::Value() > clickDrop.ClickDeadDropProbability) return false;
  if (clickDrop.ClickDeadDrop <= 0) return false;
  dropId = clickDrop.ClickDeadDrop;
  return true;
}

// A refill does not reset the count of used clicks, so a fixed limit holds across refills. The
// other kind ends as soon as the stock is empty.
bool NAClickDropItem::DropCountDie() const {
  switch (clickDrop.DieType) {
    case ClickDieType::RandomTimes: return record->EnableDropTimes < 1;
    case ClickDieType::FixedTimes: return record->DropCount >= clickDrop.ClickLimitDestroy;
    default: return false;
  }
}

// Stops at the first refill: the slot then ignores further steps until a call with isBegin set.
// True means that it is still counting down.
bool NAClickDropItem::AccelerateElapseTime(bool isBegin, int, int step) {
  if (isBegin) {
    accelerateOver = false;
  } else if (accelerateOver) {
    return false;
  }
  bool resetCD = false;
  OnFrame(static_cast<float>(step), resetCD);
  if (!resetCD) return true;
  accelerateOver = true;
  return false;
}

ClickDropLogic::ClickDropLogic(int spriteId, IClickDrop& owner) : sprite(spriteId) {
  sprite.Get();
  Init(owner);
}

void ClickDropLogic::Init(IClickDrop& owner) {
  const std::span<const ClickDrop> slots = owner.GetClickDropData();
  StorageList<Ptr<ClickDropSerializeData>>& records = owner.GetClickDropSerializeData();
  clickDropItemArr.clear();
  // The index is read off the size after the push, so the first record gets 1.
  while (records.size() < slots.size()) {
    const auto record = Make<ClickDropSerializeData>();
    records.push_back(record);
    record->Index = static_cast<int>(records.size());
  }
  const auto empty = [](const ClickDrop& slot) { return slot.DropID <= 0 && slot.Rate <= 0; };
  for (size_t p = 0; p < slots.size(); ++p) {
    ClickDropSerializeData& record = *records[p];
    size_t slot = p;
    if (record.Index > 0) {
      slot = static_cast<size_t>(record.Index - 1);
    } else if (record.EnableDropTimes > 0 && empty(slots[p]) && slots.size() == 2) {
      // Saved before records knew their slot: its clicks were the other slot's.
      slot = 1 - p;
      record.Index = static_cast<int>(slot) + 1;
    }
    if (record.Index <= 0) record.Index = static_cast<int>(p) + 1;
    // A saved index can lie beyond the slots that the table now has; the record then serves the
    // slot at its own position.
    if (slot >= slots.size()) slot = p;
    clickDropItemArr.emplace_back(slots[slot], records[p]).Init();
  }
}

// The number given back is that of the last slot with clicks in stock, not a sum. Stock and end
// are read before time moves on, so a refill in this step shows in the next call.
int ClickDropLogic::OnFrame(float deltaTime, bool& clickDropDie) {
  clickDropDie = false;
  if (!EnableFrame()) return 0;
  int clicks = 0;
  for (NAClickDropItem& item : clickDropItemArr) {
    if (item.EnableDrop()) clicks = item.ClicksLeft();
    if (item.DropCountDie()) clickDropDie = true;
    item.OnFrame(deltaTime);
  }
  return clicks;
}

int ClickDropLogic::SeedForSlot() { return seed > 0 ? seed : GetSeed(); }

// A seed left by TryDrop decides the first slot. Clearing it after each slot makes the next one
// draw its own, and leaves none behind for the next tap.
bool ClickDropLogic::Drop(const Action<int>& callBack) {
  bool result = false;
  for (NAClickDropItem& item : clickDropItemArr) {
    int dropId = 0;
    const bool hit = item.Drop(SeedForSlot(), dropId);
    if (hit && callBack) callBack(dropId);
    result |= hit;
    seed = -1;
  }
  return result;
}

// The seed is not cleared here, so that Drop can find it; all slots in this pass share it.
bool ClickDropLogic::TryDrop(const Action<int, int>& callBack) {
  bool result = false;
  for (int i = 0; i < static_cast<int>(clickDropItemArr.size()); ++i) {
    int dropId = 0;
    const bool hit = clickDropItemArr[i].TryDrop(SeedForSlot(), dropId);
    if (hit && callBack) callBack(i, dropId);
    result |= hit;
  }
  return result;
}

bool ClickDropLogic::ClickDeadDrop(const Action<int>& callBack) const {
  bool result = false;
  for (const NAClickDropItem& item : clickDropItemArr) {
    int dropId = 0;
    if (!item.ClickDeadDrop(dropId)) continue;
    if (callBack) callBack(dropId);
    result = true;
  }
  return result;
}

bool ClickDropLogic::EnableDrop() const { return std::ranges::any_of(clickDropItemArr, &NAClickDropItem::EnableDrop); }

// Only slots without clicks count as waiting. If two empty slots have 40 and 15 seconds to go, the
// answer is 15.
std::optional<float> ClickDropLogic::SecondsToRefill() const {
  std::optional<float> soonest;
  for (const NAClickDropItem& item : clickDropItemArr) {
    const std::optional<float> seconds = item.EnableDrop() ? std::nullopt : item.SecondsToRefill();
    if (seconds && (!soonest || *seconds < *soonest)) soonest = seconds;
  }
  return soonest;
}

// A seed above 0 is one still held, which is why the draw starts at 1.
int ClickDropLogic::GetSeed() {
  if (seed > 0) return seed;
  seed = Random::Range(1, 10000);
  return seed;
}

bool ClickDropLogic::AccelerateElapseTime(bool isBegin, int elapseTime, int step) {
  if (!EnableFrame()) return false;
  bool counting = false;
  for (NAClickDropItem& item : clickDropItemArr) {
    // Each slot is advanced even when an earlier one is already counting, so the call must not be
    // skipped once the answer is known.
    if (item.AccelerateElapseTime(isBegin, elapseTime, step)) counting = true;
  }
  return counting;
}

}  // namespace fern
