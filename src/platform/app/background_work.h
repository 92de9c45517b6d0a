#pragma once

namespace fern::platform {

// Marks work that goes on outside the frame loop, such as a request in flight or a job queued for a worker thread, for
// as long as it exists. The playtest driver lets all of it finish before time moves, which makes runs repeatable.
class BackgroundWork {
 public:
  BackgroundWork();
  BackgroundWork(const BackgroundWork&);
  BackgroundWork& operator=(const BackgroundWork&) = default;
  ~BackgroundWork();

  static bool Any();
};

}  // namespace fern::platform
