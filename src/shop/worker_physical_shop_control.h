#pragma once

#include "base/object.h"

namespace fern {

// The workers' energy shop and its daily dial.
class WorkerPhysicalShopControl : public Object {
 public:
  // Moves the dial on to the time slot of the device's clock.
  void UpdateCollingMsgNotStamp();
  // Whether the dial is open, its current slot may be played, and has been.
  bool IsOpenDial() const;
  bool IsCooling() const;
  bool IsPlayed() const;
  // Every turn of the day has been played.
  bool IsAllPlayed() const;
};

}  // namespace fern
