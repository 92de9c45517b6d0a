#pragma once

#include <string>
#include <string_view>

#include "pack/art/recipe.h"
#include "platform/draw/bitmap.h"

// SVG files. Every fault throws ParseError.
namespace fern::pack {

// Whether the file has ${...} to fill in.
bool IsMould(std::string_view svg);
std::string FillMould(std::string_view svg, const Options& parameters);
// The atlas, pivot and border that the root carries.
Options DrawingOptions(std::string_view svg);
platform::Bitmap RasterizeDrawing(std::string_view svg, float scale);

}  // namespace fern::pack
