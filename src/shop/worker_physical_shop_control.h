#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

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

  // The stamina that a cash product buys.
  struct PayTableData {
    int64_t physicalType = 0;
    int physicalNum = 0;
  };
  // The row of the product that was paid for, whatever the count of purchases is now.
  std::optional<PayTableData> GetPayTableData(std::string_view appleShopID) const;
  void OnPayTimesAdd();
};

}  // namespace fern
