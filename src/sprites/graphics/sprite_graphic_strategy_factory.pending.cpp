/*
 * Defines both GetStrategy overloads to return null for every sprite type.
 */
#include "sprites/graphics/sprite_graphic_strategy_factory.h"

namespace fern {

Ptr<AbsSpriteGraphicStrategy> SpriteGraphicStrategyFactory::GetStrategy(int, int) { return nullptr; }

Ptr<AbsSpriteGraphicStrategy> SpriteGraphicStrategyFactory::GetStrategy(int64_t, int, int) { return nullptr; }

}  // namespace fern
