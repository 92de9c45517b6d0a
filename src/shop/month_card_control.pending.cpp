#include "shop/month_card_control.h"

namespace fern {

// No new monthly card is sold yet.
const MonthCardTableData* MonthCardControl::GetMonthCardTableData(int) const { return nullptr; }

void MonthCardControl::BuyMonthlyCardSuccess(int) {}

}  // namespace fern
