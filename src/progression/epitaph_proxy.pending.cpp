/*
 * Accepts slot listeners and drops them: nothing is registered or removed.
 */
#include "progression/epitaph_proxy.h"

namespace fern {

void EpitaphProxy::AddEpitaphNotifyListen(const Action<Slots>&) {}

void EpitaphProxy::RemoveEpitaphNotifyListen(const Action<Slots>&) {}

}  // namespace fern
