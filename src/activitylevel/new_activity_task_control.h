#pragma once

#include "base/object.h"

namespace fern {

// The activity task chain of each activity, and its gifts.
class NewActivityTaskControl : public Object {
 public:
  // Whether the activity has tasks of its chain.
  bool IsHasTaskDatas(int activityId) const;
};

}  // namespace fern
