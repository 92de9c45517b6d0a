#pragma once

#include <functional>

#include "base/text.h"

namespace fern {

// A reader of the archives that an earlier version of the storage left on this device.
class ICrossPlatform {
 public:
  // Gets the archives' JSON list, or nothing when they could not be read. It may be called on any thread.
  using Callback = std::function<void(const OptionalText&)>;

  virtual ~ICrossPlatform() = default;
  virtual void ReadV0Archive(Callback callback) = 0;
};

}  // namespace fern
