/*
 * Gives Release and the Update without arguments empty bodies.
 */
#include "heroes/receipts/receipt_render.h"

namespace fern {

void ReceiptRender::Update() {}
void ReceiptRender::Release() {}

}  // namespace fern
