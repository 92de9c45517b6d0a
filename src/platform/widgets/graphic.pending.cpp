/*
 * Gives Graphic's Paint and Describe empty bodies: nothing is drawn or described.
 */
#include "platform/widgets/graphic.h"

namespace fern {

void platform::Graphic::Paint(DrawList&, const PaintState&) {}

void platform::Graphic::Describe(Fields&) {}

}  // namespace fern
