/*
 * Gives LoadReceiptInfo an empty body, so calling it reads nothing.
 */
#include "heroes/receipts/receipt_config.h"

namespace fern {

void ReceiptConfig::LoadReceiptInfo() {}

}  // namespace fern
