#pragma once

#include <array>
#include <string>
#include <string_view>

#include "core/features/system_condition.h"

namespace fern {

class TableRow;

// When one feature opens: an expression over five conditions, such as "0&(1|2)". A digit is a condition's slot, and an
// empty slot counts as reached. "&" and "|" are equally strong and group from the right. An empty or malformed
// expression never opens.
class SystemCsv : public Object {
 public:
  static constexpr int kSlotCount = 5;

  explicit SystemCsv(const TableRow& row);

  // Both answer whether the feature may open now.
  bool Check();
  bool OnMsg(SystemConditionType type, SMValue param);

  const int systemId;

 private:
  static std::string ConvertInfixToSuffix(std::string_view infix);
  bool Calculate() const;
  bool GetReach(int index) const;

  std::string openExpression;  // in postfix form
  std::array<Ptr<SystemCondition>, kSlotCount> openConditions;
};

}  // namespace fern
