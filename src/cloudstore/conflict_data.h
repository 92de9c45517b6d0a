#pragma once

#include <cstdint>
#include <string>

namespace fern {

// A short summary of one archive, shown to a player who must choose between the device's and the cloud's.
struct ConflictData {
  int64_t UpdateTime = 0;  // Unix seconds of the last upload; 0 when there was none
  int Star = 0;
  int DragonPower = 0;
  int Diamond = 0;
  int Gold = 0;
  int Score_Heroic = 0;
  int Gold_Heroic = 0;
  int Magic_Heroic = 0;

  std::string ToString() const;
};

}  // namespace fern
