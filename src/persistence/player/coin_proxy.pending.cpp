/*
 * Gives CoinProxy empty bodies: each currency reads as 0 and events do nothing.
 */
#include "persistence/player/coin_proxy.h"

namespace fern {

int CoinProxy::CoinValue(int64_t) const { return 0; }

void CoinProxy::RegisterEvent() {}

void CoinProxy::UnregisterEvent() {}

void CoinProxy::FirstCreateData() {}

void CoinProxy::ParseData() {}

}  // namespace fern
