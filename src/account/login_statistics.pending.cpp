#include "account/login_statistics.h"

#include "core/time/date_time.h"

namespace fern {

int64_t LoginStatistics::FirstLoginGameTimeStamp() const { return 0; }

// Until the calendar is kept, every date counts as played on: today's number since 1970.
int LoginStatistics::LoginDayCount() const {
  return static_cast<int>(DateTime::Now().Milliseconds() / DateTime::kMillisecondsPerDay);
}

void LoginStatistics::Init(const Ptr<NVSNode>&, std::string_view, bool) {}

void LoginStatistics::LoadArchive() {}

}  // namespace fern
