#pragma once

#include <cstdint>
#include <span>

#include "persistence/base_data.h"
#include "persistence/storage_list.h"

namespace fern {

enum class TimeDropPlaceType { Self = 1, Around, Inside };
// The tween that a timed drop plays on its source.
enum class TimeDropAniType { Self = 1, AroundNormal, AroundEggShake };

// One of the two slots through which an article's row makes it drop as time passes. Times are seconds, and a limit of
// 0 or less is none.
struct TimeDrop {
  float Rate = 0;  // the chance of a due drop; 0 for an empty slot
  int DropID = 0;
  TimeDropPlaceType PlaceType = TimeDropPlaceType::Around;
  float MinTime = 0;  // between two drops
  float MaxTime = 0;
  float AvalidTime = 0;  // how long it stays open; 0 for ever
  float CD = 0;          // how long it is closed after that
  int BodyLimit = 0;
  int InnerLimit = 0;
  int DieCount = 0;  // drops until the article dies
  int TimeShow = 0;
  int TimeRanLimit = 0;  // drops until the slot stops
};

// The saved progress of one such slot.
class TimeDropSerializeData : public BaseData {
 public:
  void ListFields(FieldList& fields) override;

  int Index = 0;  // the slot's number, from 1
  bool IsSetData = false;
  float NextDropTime = 0;
  float NextDropTimeTotal = 0;
  float DropValidTime = 0;  // until the window closes
  float NextCDTime = 0;     // until it opens again
  bool IsCallBodyInnerDropFull = false;
  int DropCount = 0;
};

// A sprite that can have timed drops.
class ITimeDrop {
 public:
  virtual ~ITimeDrop() = default;
  virtual std::span<const TimeDrop> GetTimeDropData() const = 0;
  virtual StorageList<Ptr<TimeDropSerializeData>>& GetTimeDropSerializeData() = 0;
  virtual int64_t GetTimeDropSourceType() const = 0;
  virtual int BodyChildCount() const = 0;
  virtual int InnerChildCount() const = 0;
};

}  // namespace fern
