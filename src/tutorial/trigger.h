/*
 * Gives numbers to the moments and the screens that decide whether a tutorial may start; trigger
 * rows and messages are matched by these values.
 */
#pragma once

namespace fern {

// The moments at which a tutorial may start.
enum class TutorialTriggerKind {
  // Table rows carry these numbers and are cast straight to this enum, so an existing value must
  // not be renumbered.
  NONE = 0,
  ENTER_LEVEL = 1,
  GET_ITEM = 2,
  GOLD_MAX = 3,
  ORE_MAX = 4,
  ENTER_HOMELAND = 5,
  ENTER_OUTPOST = 6,
  COMPLETE_LEVEL = 7,
  OPEN_CLOUD = 8,
  CLICK_ITEM = 9,
  ALL_REST = 10,
  NOMORE_CELL = 11,
  TURRET_FIRE = 12,
  UI_HERO_VIEW = 13,
  COMPLETE_OUTPOST = 14,
  ARROW_HUD = 15,
  CAN_OPEN_CLOUD = 16,
  LEVEL_SETTLEMENT = 17,
  ENTER_TIME_LEVEL = 18,
  SYSTEM_OPEN = 19,
  PHYSICAL_MAX = 20,
  PHYSICAL_COUNT = 21,
  WORKER_PHYSICAL = 22,
  ALL_WORKER_BUSY = 23,
  CUT_TREE = 24,
  ILLUSTRATE_REWARD = 25,
  TASK_COMING = 26,
  FREE_BUILD = 27,
  ACTIVITY_COMING = 28,
  AFTER_STORY = 29,
  LEVEL_UP = 30,
  NEED_FEED = 31,
  FEED_REWARD = 32,
  RENOVATION_TASK_REWARD = 33,
  RENOVATION_STORY_END = 34,
  ENTER_RENOVATION = 35,
  CLOVER_ENOUGH = 36,
  SPECIAL_ORDER = 37,
  UIVIEW_OPEN = 38,
  RESCUE_ITEM = 39,
};

// The screens on which a tutorial may start, as bits.
enum class TriggerScene {
  // Each value is its own bit, so one mask can name several screens: 1 + 4 = 5 means HOMELAND or
  // LEVEL.
  HOMELAND = 1,
  OUTPOST = 2,
  LEVEL = 4,
  OTHER = 8,
  HEROIC_INSTANCE = 16,
  PTES_EDEN = 32,
  RENOVATION = 64
};

}  // namespace fern
