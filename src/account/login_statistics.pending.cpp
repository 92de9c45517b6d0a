#include "account/login_statistics.h"

namespace fern {

int64_t LoginStatistics::FirstLoginGameTimeStamp() const { return 0; }

void LoginStatistics::Init(const Ptr<NVSNode>&, std::string_view, bool) {}

void LoginStatistics::LoadArchive() {}

}  // namespace fern
