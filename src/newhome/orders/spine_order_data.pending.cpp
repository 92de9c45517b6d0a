/*
 * Answers a skin record lookup with null, whatever the arguments.
 */
#include "newhome/orders/spine_order_data.h"

namespace fern {

Ptr<SpineOrderData> SpineOrderData::GetData(int, bool) { return nullptr; }

}  // namespace fern
