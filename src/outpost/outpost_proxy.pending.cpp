#include "outpost/outpost_proxy.h"

namespace fern {

void OutpostProxy::Release() {}

}  // namespace fern
