/*
 * Maps a facing to a drawn side and a mirror flag, and builds the name of the skeleton asset.
 */
#include "sprites/graphics/skeletal/spine_res_data.h"

#include "base/format.h"

namespace fern {

std::optional<SkeletonFacing> SkeletonFacing::Of(int dir) {
  // Up, down, left, right, up-left, up-right, down-left, down-right.
  static constexpr SkeletonFacing kFacings[] = {{1, true},  {0, true}, {0, false}, {1, false},
                                                {4, false}, {2, true}, {3, true},  {4, true}};
  if (dir < 0 || dir >= std::ssize(kFacings)) return std::nullopt;
  // Facing 1, down, gives the front as drawn; facing 2, left, gives the same side mirrored.
  return kFacings[dir];
}

SpineResData::SpineResData(int facing, std::string_view baseName, std::string_view dirName, bool asDrawn)
    : dir(facing), resName(FormatAnim(baseName, dirName)), isOrigial(asDrawn) {}

std::string SpineResData::FormatAnim(std::string_view name, std::string_view dirName) {
  // "hero" alone gives "hero_SkeletonData"; with "front" it gives "hero_front_SkeletonData".
  if (dirName.empty()) return Format("{0}_SkeletonData", name);
  return Format("{0}_{1}_SkeletonData", name, dirName);
}

}  // namespace fern
