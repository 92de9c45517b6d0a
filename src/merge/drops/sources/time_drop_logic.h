#pragma once

#include <cstdint>
#include <vector>

#include "ai/functions/ai_function.h"
#include "base/delegate.h"
#include "merge/drops/drop_entity_data.h"
#include "merge/drops/sources/drop_timer_owner.h"
#include "merge/drops/sources/time_drop.h"

namespace fern {

struct TryDropData;

// The worker of one timed-drop slot: it counts the slot's saved times down and says when a drop is due.
class NATimeDropItem : public Object, public IAccelerateElapseTime {
 public:
  NATimeDropItem(int spriteId, const TimeDrop& slot, const Ptr<TimeDropSerializeData>& record, ITimeDrop& owner);

  void Init();
  // A new window, and a new interval.
  void Reset();
  void ResetNextDropTime();
  void OnFrame(float deltaTime);
  // Shows the time to the next drop over a goddess.
  void Notify();
  void CheckCD();

  int BodyCount() const { return owner.BodyChildCount(); }
  int InnerCount() const { return owner.InnerChildCount(); }
  bool DropBodyUpLimit() const;
  bool DropInnerUpLimit() const;
  bool DropDieCount() const;
  bool DropTimeRanLimit() const;
  bool EnableDrop() const;

  // One roll of a due slot, which then waits a new interval, hit or miss.
  bool Drop(int& dropId, int& placeType);
  bool TryDrop(int& dropId) const;
  // Fills the body or the inside up to its limit, once in the article's life.
  void DropFull();
  void DropBodyFull();
  void DropInnerFull();

  bool AccelerateElapseTime(bool isBegin, int elapseTime, int step) override;
  // Leaves the window cycle where the rest of the time away would have taken it.
  void AccelerateElapseOver();

  const TimeDrop& Slot() const { return timeDropData; }

 private:
  void Fill(TimeDropPlaceType placeType, int limit, int (ITimeDrop::*count)() const, DropPlaceType wanted);

  DropTimerOwner sprite;
  int64_t articleType = 0;
  TimeDrop timeDropData;
  Ptr<TimeDropSerializeData> record;
  ITimeDrop& owner;
  int elapseTime = 0;
};

// The timed drops of one article or cloud. Its function in the behaviour tree advances it, and decides when to drop.
class TimeDropLogic : public Object, public IAccelerateElapseTime {
 public:
  TimeDropLogic(int spriteId, ITimeDrop& owner);

  // Pairs every slot with its saved record, adding the records that are missing.
  void Init();
  bool EnableFrame() const { return sprite.EnableFrame(); }
  // Whether a slot was due before this step; dieCount when a slot has made the article's last drop.
  bool OnFrame(float deltaTime, bool& timeDieCount);
  // Rolls every due slot; the callback hears of each hit (slot index, drop id, place type) before it drops.
  bool Drop(const Action<int, int, int>& callBack = {});
  // The due slots (index, drop id), without rolling.
  bool TryDrop(const Action<int, int>& callBack) const;
  void ResetNextDropTime(int index);
  void DropFull();

  bool AccelerateElapseTime(bool isBegin, int elapseTime, int step) override;

 private:
  DropTimerOwner sprite;
  ITimeDrop& owner;
  int64_t sourceType = 0;
  std::vector<Ptr<NATimeDropItem>> timeDropItemList;
};

}  // namespace fern
