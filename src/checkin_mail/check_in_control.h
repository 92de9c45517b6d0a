#pragma once

#include "base/object.h"

namespace fern {

// The daily check-in.
class CheckInControl : public Object {
 public:
  // Queues the check-in when it is open and today's can still be taken.
  void SetCheckInViewOpen();
};

}  // namespace fern
