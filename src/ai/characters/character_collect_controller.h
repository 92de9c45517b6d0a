#pragma once

#include "base/object.h"

namespace fern {

// Sends creatures to carry what the map's collectors have gathered.
class CharacterCollectController : public Object {
 public:
  void Update();
  void Release();
};

}  // namespace fern
