#pragma once

#include "base/object.h"

namespace fern {

class BehaviorData;
class CollectTendencyConfig;
class OutputRainConfig;
class SpriteMountConfig;

// Holds the four packed configurations for the whole run.
class DataCenter {
 public:
  // Replaces them with empty ones, which ConfigLoad then fills.
  static void Init();

  static inline Ptr<BehaviorData> behaviorData;
  static inline Ptr<SpriteMountConfig> spriteMountConfig;
  static inline Ptr<OutputRainConfig> outputRainConfig;
  static inline Ptr<CollectTendencyConfig> collectTendencyConfig;
};

}  // namespace fern
