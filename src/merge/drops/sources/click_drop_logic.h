#pragma once

#include <optional>
#include <vector>

#include "ai/functions/ai_function.h"
#include "base/delegate.h"
#include "merge/drops/sources/click_drop.h"
#include "merge/drops/sources/drop_timer_owner.h"

namespace fern {

// The worker of one click-drop slot: its stock of clicks, its cool-down, and the seeded roll of a click. Its logic
// keeps it in line, since every slot of every article counts down on every frame.
class NAClickDropItem {
 public:
  NAClickDropItem(const ClickDrop& slot, const Ptr<ClickDropSerializeData>& record) : clickDrop(slot), record(record) {}

  void Init();
  void ResetDropTimes();
  void OnFrame(float deltaTime);
  void OnFrame(float deltaTime, bool& resetCD);
  // Draws the stock anew once the cool-down is over.
  bool ResetCD();
  // Uses a click, hit or miss.
  bool Drop(int seed, int& dropId);
  // The same roll, using nothing.
  bool TryDrop(int seed, int& dropId) const;
  bool ClickDeadDrop(int& dropId) const;
  bool EnableDrop() const { return record->EnableDropTimes > 0; }
  int ClicksLeft() const { return record->EnableDropTimes; }
  // Seconds until the stock is drawn anew; none for a slot that never refills.
  std::optional<float> SecondsToRefill() const;
  bool DropCountDie() const;

  bool AccelerateElapseTime(bool isBegin, int elapseTime, int step);

  const ClickDrop& Slot() const { return clickDrop; }

 private:
  bool Roll(int seed) const;

  ClickDrop clickDrop;
  Ptr<ClickDropSerializeData> record;
  bool accelerateOver = false;
};

// The click drops of one article or cloud. A preview and the click after it roll with the same seed, so that what a
// confirmation shows is what the click gives.
class ClickDropLogic : public Object, public IAccelerateElapseTime {
 public:
  ClickDropLogic(int spriteId, IClickDrop& owner);

  void Init(IClickDrop& owner);
  bool EnableFrame() const { return sprite.EnableFrame(); }
  // The clicks left in the last slot that has any; clickDropDie once a slot's rule ends the article.
  int OnFrame(float deltaTime, bool& clickDropDie);
  // A click on every slot that has clicks left; the callback hears the drop id of each hit.
  bool Drop(const Action<int>& callBack = {});
  // What a click would give (slot index, drop id), using nothing.
  bool TryDrop(const Action<int, int>& callBack = {});
  // The drops that the slots leave when the article dies.
  bool ClickDeadDrop(const Action<int>& callBack = {}) const;
  bool EnableDrop() const;
  // Seconds until a slot whose clicks are spent has them again; none when no such slot refills.
  std::optional<float> SecondsToRefill() const;
  int GetSeed();
  void ResetSeed() { seed = -1; }

  bool AccelerateElapseTime(bool isBegin, int elapseTime, int step) override;

 private:
  int SeedForSlot();

  std::vector<NAClickDropItem> clickDropItemArr;
  int seed = -1;
  DropTimerOwner sprite;
};

}  // namespace fern
