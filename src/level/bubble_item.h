#pragma once

#include <cstdint>

namespace fern {

// One thing that is to go into a bubble.
struct BubbleItem {
  int tableId = 0;
  int count = 0;
  int64_t itemType = 0;  // the kind of sprite
  int articleState = 0;
  int bubbleBigId = 0;
  int toLevelId = 0;
  int64_t sourceType = 0;
};

}  // namespace fern
