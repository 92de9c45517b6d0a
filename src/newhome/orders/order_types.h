#pragma once

namespace fern {

// The kinds of order. No order of CLOTH is ever drawn: it names the wardrobe's tab.
enum class OrderType { FOOD = 1, FLOWER = 2, CLOTH = 3 };

// Where an order stands. An order is removed as it becomes COMPLETE.
enum class OrderState { WAITING = 0, COOKING = 1, COOKED = 2, COMPLETE = 3 };

// What unlocks an order row: a new-homeland level, or a step of the decoration schedule.
enum class ConditionType { NONE = 0, HOME_LEVEL = 1, HOME_DECORATION = 2 };

}  // namespace fern
