#include "sprites/graphics/loose_graphic.h"

namespace fern {

void LooseGraphic::Destory() {}

}  // namespace fern
