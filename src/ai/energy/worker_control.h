#pragma once

#include "base/object.h"

namespace fern {

// The player's worker slots.
class WorkerControl : public Object {
 public:
  int MaxWorkerCount() const;
  int CurWorkerCount() const;
};

}  // namespace fern
