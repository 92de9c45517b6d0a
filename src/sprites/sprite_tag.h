#pragma once

#include <cstdint>

#include "platform/scene/component.h"

namespace fern {

// Leads from a node that a touch has hit back to its sprite.
class SpriteTag : public platform::Component {
 public:
  int id = -1;
  int64_t type = 0;
};

}  // namespace fern
