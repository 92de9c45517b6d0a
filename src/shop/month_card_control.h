#pragma once

#include <string>

#include "base/object.h"

namespace fern {

// One of the new monthly cards.
struct MonthCardTableData {
  int ID = 0;
  std::string AppleId;
};

// The new monthly cards that the player has bought: the player's monthCardControl.
class MonthCardControl : public Object {
 public:
  const MonthCardTableData* GetMonthCardTableData(int cardId) const;
  void BuyMonthlyCardSuccess(int cardId);
};

}  // namespace fern
