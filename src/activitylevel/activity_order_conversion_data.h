#pragma once

#include "persistence/base_data.h"

namespace fern {

// The exchange orders of an activity map.
class ActivityOrderConversionData : public BaseData {};

}  // namespace fern
