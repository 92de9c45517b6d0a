/*
 * Reads an underlay's colour, offset and dilate from a material's properties, for texts whose
 * material carries its own.
 */
#include "platform/text/text_style.h"

#include "platform/draw/material.h"

namespace fern::platform {

Underlay Underlay::Of(const Material& material) {
  return {material.GetColor("_UnderlayColor"),
          {material.GetFloat("_UnderlayOffsetX"), material.GetFloat("_UnderlayOffsetY")},
          material.GetFloat("_UnderlayDilate")};
}

}  // namespace fern::platform
