#pragma once

namespace fern {

// Turns bus messages into analytics events.
class BIEventListeners {
 public:
  static void BindListener();
};

}  // namespace fern
