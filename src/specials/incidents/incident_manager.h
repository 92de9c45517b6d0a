#pragma once

#include "base/object.h"

namespace fern {

struct LevelData;

// Starts the open map's incidents now and then: monsters that wander in, and things that float by.
class IncidentManager : public Object {
 public:
  explicit IncidentManager(const LevelData& level);

  void Update();
  void Release();
};

}  // namespace fern
