#include "articles/altar/altar_proxy.h"

namespace fern {

void AltarProxy::Release() {}

}  // namespace fern
