#pragma once

#include "core/bus/message.h"

namespace fern {

// What happens to an order's material.
enum class FoodOper { GAIN = 1, USE = 2 };

FERN_MESSAGE(MSG_ORDER_OPER_FOOD, int, int, FoodOper);  // the material, how much

}  // namespace fern
