#pragma once

namespace fern::pack {

class PackContext;

// content/art: pictures, atlases, rigs and skeletons.
void PackArt(PackContext& context);
// content/fonts: fonts, their materials and inline sprites. It comes after the art.
void PackFonts(PackContext& context);

}  // namespace fern::pack
