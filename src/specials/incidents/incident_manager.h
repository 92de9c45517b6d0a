#pragma once

#include "base/object.h"

namespace fern {

class LevelPersistentController;
struct LevelData;

// Starts the open map's incidents now and then: monsters that wander in, and things that float by.
class IncidentManager : public Object {
 public:
  explicit IncidentManager(const LevelData& level);

  void Update();
  // The share of free healthy ground speeds the incidents up or slows them down.
  void SetTimeFactor(LevelPersistentController* controller);
  void Release();
};

}  // namespace fern
