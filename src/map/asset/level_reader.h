#pragma once

#include <string_view>

#include "map/asset/level_configuration.h"

// Reads the text forms of a level and its scenery, which docs/levels.md describes.
namespace fern {

inline constexpr std::string_view kLevelExtension = ".level";
inline constexpr std::string_view kSceneryExtension = ".scenery";
// Where the pictures of ground tiles are found.
inline constexpr std::string_view kTileAtlas = "tileatlas_home";

// Both throw ParseError, beginning with the file's name and the line.
Ptr<LevelConfiguration> ReadLevel(std::string_view fileName, std::string_view text);
Ptr<PatchData> ReadScenery(std::string_view fileName, std::string_view text);

// Lets the asset store load both kinds.
void RegisterLevelLoaders();

}  // namespace fern
