/*
 * Gives CheckNewPlayer an empty body, so nothing is reported.
 */
#include "persistence/player/information_proxy.h"

namespace fern {

void InformationProxy::CheckNewPlayer() {}

}  // namespace fern
