#pragma once

#include "base/object.h"

namespace fern {

// Plays the scripted moves of a guide on the open map.
class PregramController : public Object {
 public:
  void Update();
  void Release();
};

}  // namespace fern
