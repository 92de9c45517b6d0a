#pragma once

#include "base/ordered_map.h"

namespace fern {

namespace platform {
class TimelinePlayer;
}

// What the outposts' cutscenes and the decoration scene's stories read from a timeline and the signal table.
class TimelineHelper {
 public:
  // Step number -> the moment just after its step marker, where playing begins without firing it again.
  static OrderedMap<int, double> RecordSteps(const platform::TimelinePlayer& player);
  // The SignalType of a row of table_story_signal; -1 for an id without a row.
  static int GetType(int signalId);
  // The earliest skip mark after the player's time. Throws Error when there is none.
  static double GetSkipTime(const platform::TimelinePlayer& player);
};

}  // namespace fern
