#pragma once

#include <string>
#include <string_view>

#include "base/geometry.h"
#include "platform/draw/picture.h"

namespace fern::platform {

// The ".picture" file: one line of measures, then a PNG. The other packed files of art are small and plain: ".atlas"
// and ".skeleton" list names a line each, ".rig" is as authored, and ".font", ".material" and ".sprites" are the
// authored XML element.
std::string PackPicture(Vec2 size, Vec2 pivot, const Border& border, std::string_view png);

// Lets the asset store load all of these.
void RegisterArtLoaders();

}  // namespace fern::platform
