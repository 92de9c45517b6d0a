#pragma once

#include <optional>
#include <string>

#include "base/object.h"

namespace fern {

// The player's place in the score rankings.
class ScoreRankStorageProxy : public Object {
 public:
  struct Standing {
    int grading = 0;
    int rank = 0;
    int activityId = 0;
    std::string groupIds;
  };

  // In the first ranking that is running or paying out.
  std::optional<Standing> RunningStanding() const;

  // An activity's entry, made when missing: whether its reward was taken, and its grading.
  bool IsRewardReceived(int activityId);
  int Grading(int activityId);
  // The player's place in the activity's score ranking; 50 before joining it.
  int ScoreRank(int activityId);
  // The player's place in the level race, once the race's entry has joined.
  std::optional<int> RaceRank(int activityId);
  // The level race's entry of the activity, made when missing: whether its reward was taken.
  bool IsRaceRewardReceived(int activityId);
  // The activity's new total: joins the ranking once it is high enough.
  void ActivityScoreChange(int activityId, int score);
};

}  // namespace fern
