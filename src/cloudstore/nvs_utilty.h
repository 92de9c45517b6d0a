#pragma once

#include <cstdint>
#include <string>

namespace fern::NVSUtilty {

// Milliseconds since 1970 with the local time read as if it were UTC.
int64_t getNowTimeMillis();
// 32 random lower-case hexadecimal digits.
std::string NewId();

}  // namespace fern::NVSUtilty
