/*
 * Supplies checked addition and subtraction for counts that must stay between 0 and the largest
 * int.
 */
#include "persistence/player/player_data_helper.h"

#include <cstdint>
#include <limits>

namespace fern {
namespace {

std::pair<int, bool> Checked(int current, int64_t result) {
  // The sum arrives in 64 bits, so it can be tested before narrowing: 2147483647 + 1 is refused,
  // as is 5 - 8, and `current` comes back unchanged.
  if (result < 0 || result > std::numeric_limits<int>::max()) return {current, false};
  return {static_cast<int>(result), true};
}

std::pair<int, bool> Refuse(int current, int) { return {current, false}; }

}  // namespace

std::pair<int, bool> PlayerDataHelper::Add(int current, int operand) {
  return Checked(current, int64_t{current} + operand);
}

std::pair<int, bool> PlayerDataHelper::Minus(int current, int operand) {
  return Checked(current, int64_t{current} - operand);
}

PlayerDataHelper::Operator PlayerDataHelper::GetOperator(MonitorOperation operation) {
  switch (operation) {
    case MonitorOperation::Plus: return &Add;
    case MonitorOperation::Minus: return &Minus;
  }
  return &Refuse;
}

}  // namespace fern
