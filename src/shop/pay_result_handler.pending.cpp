/*
 * An empty GetPayResultCache: calling it grants no plots and reads nothing.
 */
#include "shop/pay_result_handler.h"

namespace fern {

void PayResultHandler::GetPayResultCache() {}

}  // namespace fern
