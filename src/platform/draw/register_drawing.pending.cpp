/*
 * Registers nothing, neither components nor loaders of art.
 */
#include "platform/draw/register_drawing.h"

namespace fern {

void platform::RegisterDrawing() {}

}  // namespace fern
