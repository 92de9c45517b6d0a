#pragma once

#include "persistence/base_data.h"

namespace fern {

// The activity order that an article belongs to.
class ActivityOrderData : public BaseData {};

}  // namespace fern
