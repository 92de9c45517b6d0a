#pragma once

#include "base/object.h"

namespace fern {

// How far the decoration of the home has come.
class ScheduleDataController : public Object {
 public:
  int CurrentSchedule() const;
};

}  // namespace fern
