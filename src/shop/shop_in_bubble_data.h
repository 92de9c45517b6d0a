#pragma once

#include "persistence/base_data.h"

namespace fern {

// The shop's bubble on one map, and the goods in it.
class ShopInBubbleData : public BaseData {};

}  // namespace fern
