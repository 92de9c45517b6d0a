#pragma once

#include <span>
#include <string_view>

// The configuration files of the data folder, for the game that reads them and the packer that writes them.
namespace fern::ConfigFiles {

inline constexpr std::string_view kTableFolder = "CSVAssets";
inline constexpr std::string_view kTableExtension = ".csv";
// The tables' names in load order. One of them stands twice.
std::span<const std::string_view> Tables();

inline constexpr std::string_view kPackedFolder = "Bina";
inline constexpr std::string_view kBehaviorTrees = "behavior_tree_config.bytes";
inline constexpr std::string_view kSpriteMounts = "sprite_mount_config.bytes";
inline constexpr std::string_view kWeatherRain = "WeatherRain.bytes";
inline constexpr std::string_view kCollectTendencies = "collect_tendency_config.bytes";
inline constexpr std::string_view kPackedFiles[] = {kBehaviorTrees, kSpriteMounts, kWeatherRain, kCollectTendencies};

}  // namespace fern::ConfigFiles
