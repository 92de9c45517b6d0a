/*
 * Supplies local-time milliseconds and dashless identifiers.
 */
#include "cloudstore/nvs_utilty.h"

#include "base/crypto.h"
#include "base/text.h"
#include "platform/app/clock.h"

namespace fern::NVSUtilty {

int64_t getNowTimeMillis() {
  const int64_t now = platform::Clock::UnixMilliseconds();
  // UtcOffset works in seconds: with an offset of 3600, a time of 5000 becomes 3605000.
  return now + int64_t{1000} * platform::Clock::UtcOffset(now / 1000);
}

std::string NewId() { return ReplaceAll(NewGuid(), "-", ""); }

}  // namespace fern::NVSUtilty
