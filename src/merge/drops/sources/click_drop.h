#pragma once

#include <span>

#include "persistence/base_data.h"
#include "persistence/storage_list.h"

namespace fern {

// When tapping uses an article up: never, when its stock of clicks is spent, or after a fixed number.
enum class ClickDieType { None = -1, NoDestroy, RandomTimes, FixedTimes };

// One of the two slots through which an article's row makes it drop when tapped.
struct ClickDrop {
  int ClickDropUseType = 0;  // 2 asks for confirmation first
  float Rate = 0;
  int DropID = 0;
  float OutputCD = 0;  // seconds until the stock of clicks is drawn anew; 0 for never
  int ClickTimesMin = 0;
  int ClickTimesMax = 0;
  ClickDieType DieType = ClickDieType::None;
  int ClickLimitDestroy = 0;
  float ClickDeadDropProbability = 0;
  int ClickDeadDrop = 0;
};

// The saved progress of one such slot.
class ClickDropSerializeData : public BaseData {
 public:
  void ListFields(FieldList& fields) override;

  int Index = 0;  // the slot's number, from 1
  bool IsSetData = false;
  float NextCDTime = 0;
  int EnableDropTimes = 0;  // clicks in stock
  int DropCount = 0;        // clicks used, hit or miss
};

// A sprite that can have click drops.
class IClickDrop {
 public:
  virtual ~IClickDrop() = default;
  virtual std::span<const ClickDrop> GetClickDropData() const = 0;
  virtual StorageList<Ptr<ClickDropSerializeData>>& GetClickDropSerializeData() = 0;
};

}  // namespace fern
