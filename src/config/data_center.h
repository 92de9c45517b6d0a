#pragma once

#include <string_view>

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
  // Hands a packed file to its holder. Throws ParseError, naming the file, when it is damaged.
  static void Load(std::string_view fileName, std::string_view bytes);

  static inline Ptr<BehaviorData> behaviorData;
  static inline Ptr<SpriteMountConfig> spriteMountConfig;
  static inline Ptr<OutputRainConfig> outputRainConfig;
  static inline Ptr<CollectTendencyConfig> collectTendencyConfig;
};

}  // namespace fern
