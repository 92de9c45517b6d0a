/*
 * Answers any name with a default-built config, without a lookup.
 */
#include "ui/core/ui_config.h"

namespace fern {

UIConfig UIConfig::Of(std::string_view) { return {}; }

}  // namespace fern
