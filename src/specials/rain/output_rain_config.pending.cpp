/*
 * Gives LoadData an empty body that ignores the bytes it gets.
 */
#include "specials/rain/output_rain_config.h"

namespace fern {

void OutputRainConfig::LoadData(std::string_view) {}

}  // namespace fern
