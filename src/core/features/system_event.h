#pragma once

namespace fern {

// What a feature's opening can wait for.
enum class SystemConditionType {
  UNKNOWN,
  UNLOCK_LEVEL_GROUP,   // value1: level id, value2: cell group id
  SYSTEM_CLOSED,        // value1: system id
  HERO_INSTANCE_LEVEL,  // value1: the new level
  TASK_UNLOCK,          // value1: task id
  PHY_LACK_COUNT,       // value1: refusals for lack of energy so far
  GAIN_CROP_COUNT,      // value1: crops reaped so far
  OWN_COUNT,            // value1: the article whose count changed
  PETS_EDEN_LEVEL,      // value1: the new level
  ORDER_COUNT,          // value1: orders cooked so far
};

// The values that go with a SystemConditionType.
struct SMValue {
  int value1 = 0;
  int value2 = 0;
};

}  // namespace fern
