#pragma once

#include <string_view>
#include <vector>

#include "base/geometry.h"

namespace fern {

// Reads cell coordinates from table cells. Whatever is not a number separates numbers: "(3,-2)" and "x3y-2" are alike.
class Utils {
 public:
  // Throws ParseError unless there are exactly two numbers.
  static Cell ParseVector2Int(std::string_view text);
  // A last number without a partner is ignored.
  static std::vector<Cell> ParseVector2Ints(std::string_view text);
};

}  // namespace fern
