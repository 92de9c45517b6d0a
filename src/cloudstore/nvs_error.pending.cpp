/*
 * Defines NVSError::ToString as an empty string, whatever the error holds.
 */
#include "cloudstore/nvs_error.h"

namespace fern {

std::string NVSError::ToString() const { return {}; }

}  // namespace fern
