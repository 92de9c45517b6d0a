#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/text.h"

// Paths, and file names made of parts between separators, such as "tree_oak_large".
namespace fern::FileUtils {

inline constexpr char Separator = '/';

// A separator between each two pieces; none is added at the ends, and none that a piece has is taken away.
std::string CombinePath(const std::vector<std::string>& pieces);
// The "file://" address of `name` in a folder of the shipped data; the folder may be empty.
std::string GetStreamingAssetsFilePath(std::string_view name, std::string_view folder);

// Those that give a text give nothing for an empty name.
OptionalText GetPrefixByFileName(std::string_view name, char separator);
bool CanMatchTagByFileName(std::string_view name, std::string_view tag, char separator);
OptionalText ModifyPrefixByFileName(std::string_view name, std::string_view prefix, char separator);
// Also nothing when no part is the source tag.
OptionalText ModifyTagByFileName(std::string_view name, std::string_view sourceTag, std::string_view tag,
                                 char separator);
// Throws ArgumentError for a position beyond the number of parts.
OptionalText InsertTagByFileName(std::string_view name, std::string_view tag, int index, char separator);

}  // namespace fern::FileUtils
