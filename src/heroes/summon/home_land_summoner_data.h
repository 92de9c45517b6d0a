#pragma once

#include "persistence/base_data.h"

namespace fern {

// The home characters summoned into one map.
class HomeLandSummonerData : public BaseData {};

}  // namespace fern
