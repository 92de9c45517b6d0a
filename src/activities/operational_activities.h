#pragma once

#include <optional>
#include <string_view>

#include "base/object.h"

namespace fern {

class NVSNode;

enum class ActivityBuffType {
  BUILD_ACC = 1,
  COIN_CHANGE = 2,
  FLOAT_PHY = 4,
  OPEN_ITEM = 8,
  ACT_ITEM = 16,
  CLICK_ITEM = 32,
  MERGE = 64,
  BUILD = 128,
  PICK = 256,
};

// Where an activity is in its life.
enum class ActivityState { START = 2 };

// Runs the timed events that the web service schedules.
class OperationalActivities : public Object {
 public:
  void Init(const Ptr<NVSNode>& parent, std::string_view key, bool isRoot);
  void LoadArchive();
  // Asks the web service which activities are open.
  void RequestActivity();
  // Tells the web service the player's new home name.
  void RequestNickName(std::string_view nickName);
  bool HasBuff(ActivityBuffType type) const;
  // Whether the activity is open, and at that point of its life.
  bool IsActivityState(int activityId, ActivityState state) const;
  // The type of the activity whose map is the current one; 0 when there is none.
  int CurActivityBundleType() const;
  // The activity that runs now on that level, if any.
  std::optional<int> RunningActivityOnLevel(int levelId) const;
  // The activity that runs now, and its level.
  std::optional<int> CurrentActivityId() const;
  int CurrentActivityLevelId() const;
};

}  // namespace fern
