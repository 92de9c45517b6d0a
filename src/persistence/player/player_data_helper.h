#pragma once

#include <utility>

namespace fern {

enum class MonitorOperation { Plus, Minus };

// Operators for SimplexMonitor::Operate on stocks that must neither go below 0 nor overflow. Each gives the result and
// whether it is acceptable.
class PlayerDataHelper {
 public:
  using Operator = std::pair<int, bool> (*)(int current, int operand);

  static std::pair<int, bool> Add(int current, int operand);
  static std::pair<int, bool> Minus(int current, int operand);
  // An unknown operation gives an operator that refuses everything.
  static Operator GetOperator(MonitorOperation operation);
};

}  // namespace fern
