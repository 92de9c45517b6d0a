#pragma once

#include "base/object.h"

namespace fern {

// Flies the open map's shots to their targets.
class BulletManager : public Object {
 public:
  void Update();
  void Release();
};

}  // namespace fern
