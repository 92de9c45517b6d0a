#pragma once

#include "base/enums.h"

namespace fern {

// What a price is paid in.
enum class PayType {
  FREE = 1,
  GOLD = 2,
  ORE = 4,
  DIAMOND = 8,
  USD = 16,
  VIDEO_AD = 32,
  GOLD_HEROIC = 64,
  MAGIC_HEROIC = 128,
  CLOVER_RENOVATION = 256,
};
FERN_ENUM_NAMES(PayType, FREE, GOLD, ORE, DIAMOND, USD, VIDEO_AD, GOLD_HEROIC, MAGIC_HEROIC, CLOVER_RENOVATION)

}  // namespace fern
