#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace fern {

// The sides from which a figure is drawn; one with four facings has the first two.
inline constexpr std::array<std::string_view, 5> kSkeletonSides{"front", "back", "backright", "frontleft",
                                                                "frontright"};

// How a figure shows one facing.
struct SkeletonFacing {
  // None for a number that is no facing.
  static std::optional<SkeletonFacing> Of(int dir);

  int side = 0;  // an index into kSkeletonSides
  bool asDrawn = true;
};

// The skeleton that shows one facing of a resource.
struct SpineResData {
  SpineResData(int facing, std::string_view baseName, std::string_view dirName, bool asDrawn);
  static std::string FormatAnim(std::string_view name, std::string_view dirName);

  int dir;
  std::string resName;
  bool isOrigial;  // not mirrored
};

}  // namespace fern
