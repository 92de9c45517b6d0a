#pragma once

#include <list>
#include <string>
#include <string_view>

#include "base/delegate.h"
#include "base/routine.h"

namespace fern {

namespace platform {
class Atlas;
}

// Loads an atlas for somebody who may ask before it is known where assets come from, and who keeps no handle.
class AtlasOperation {
 public:
  using Callback = Action<Ptr<platform::Atlas>>;

  // The callback never runs for an unknown tag.
  void RequestAtlas(std::string_view tag, const Callback& callback);
  void Update();

 private:
  static Routine DoLoad(std::string tag, Callback callback);

  std::list<Routine> iters;
};

}  // namespace fern
