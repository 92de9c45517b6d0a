/*
 * Keeps only the instance id; no SpriteGraphic is made, and destroying or changing layers does
 * nothing.
 */
#include "sprites/graphics/loose_graphic.h"

namespace fern {

void LooseGraphic::Destory() {}

void LooseGraphic::ConvertLayer() {}

void LooseGraphic::ConvertBackLayer() {}

LooseGraphic::LooseGraphic(int id, int, int) : instanceId(id) {}

}  // namespace fern
