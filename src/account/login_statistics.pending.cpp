#include "account/login_statistics.h"

namespace fern {

int64_t LoginStatistics::FirstLoginGameTimeStamp() const { return 0; }

}  // namespace fern
