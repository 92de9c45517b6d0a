#pragma once

#include "base/object.h"

namespace fern {

// The coin-shop purchases that succeeded while nobody could be told.
class PayCacheProxy : public Object {
 public:
  // Tells of each again, as a pay result.
  void NotifyPayCache();
};

}  // namespace fern
