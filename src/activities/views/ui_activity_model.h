#pragma once

#include <vector>

#include "base/object.h"
#include "ui/core/ui_model.h"

namespace fern {

class ActivityBundle;
class PointItem;
class PointItem2;

// What every activity window opens with: the activity, and the stages just reached when it opens for them.
class UIActivityModel : public UIModel {
 public:
  int orderGroupId = -1;  // the one customer's order group a mining-order window opens for
  std::vector<Ptr<PointItem>> rewards;
  std::vector<Ptr<PointItem2>> rewards2;
  Ptr<ActivityBundle> activityBundle;
};

// The casual activity's hidden rewards just reached.
class UIPointRewardModel : public UIModel {
 public:
  int activityId = 0;
  int startIndex = 0;  // the 1-based point tier of the first reward listed
  std::vector<Ptr<PointItem>> rewards;
};

}  // namespace fern
