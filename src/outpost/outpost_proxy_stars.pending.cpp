#include "outpost/outpost_proxy.h"

namespace fern {

// No outpost is open yet, so none has stars.
int OutpostProxy::ChapterStars(int) const { return 0; }

}  // namespace fern
