#pragma once

#include "persistence/base_data.h"

namespace fern {

// One map's part in the star ranking.
class StarRankStorageData : public BaseData {};

}  // namespace fern
