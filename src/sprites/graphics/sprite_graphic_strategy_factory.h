#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "base/object.h"

namespace fern {

class AbsSpriteGraphicStrategy;

// Picks a strategy from a sprite's "ImageType" and "Direction", and names the skeletons of a resource.
class SpriteGraphicStrategyFactory {
 public:
  // Empty for a pair that nothing draws.
  static Ptr<AbsSpriteGraphicStrategy> GetStrategy(int graphicType, int dirType);
  // The same, except that an article's picture gets the articles' own strategy.
  static Ptr<AbsSpriteGraphicStrategy> GetStrategy(int64_t spriteType, int graphicType, int dirType);

  // The skeleton that shows this facing; the name itself for anything that is not skeletal.
  static std::string GetResName(std::string_view resName, int graphicType, int dirType, int dir);
  static std::string DirectionRes(std::string_view name, int dir);
  static std::string SingleRes(std::string_view name);
};

}  // namespace fern
