#pragma once

namespace fern {

// The seasons, as bits.
enum class OrderSeason { UNKNOWN = 0, DEFAULT = 1, SPRING = 2, SUMMER = 4, AUTUMN = 8, WINTER = 16 };

}  // namespace fern
