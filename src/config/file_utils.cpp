/*
 * Composes paths and edits file names part by part. The editing functions split the name at the
 * separator, change the list of parts and join it again. The parts are views into the arguments,
 * while the joined result is a text of its own that may outlive them.
 */
#include "config/file_utils.h"

#include <algorithm>

#include "base/errors.h"
#include "base/format.h"
#include "base/lists.h"
#include "platform/app/files.h"

namespace fern::FileUtils {

namespace {

// Join takes strings, so the views are copied first. A lone char has no terminating zero, hence
// the explicit length of 1.
std::string JoinParts(const std::vector<std::string_view>& parts, char separator) {
  return Join({parts.begin(), parts.end()}, {&separator, 1});
}

}  // namespace

std::string CombinePath(const std::vector<std::string>& pieces) { return Join(pieces, {&Separator, 1}); }

std::string GetStreamingAssetsFilePath(std::string_view name, std::string_view folder) {
  // An empty folder adds no second separator: "/data", "" and "a.csv" give "/data/a.csv".
  return "file://" + (platform::Files::ContentFolder() / folder / name).string();
}

OptionalText GetPrefixByFileName(std::string_view name, char separator) {
  if (name.empty()) return std::nullopt;
  // Without a separator find gives npos, and substr then returns the whole name: "tree_oak" gives
  // "tree", and so does "tree".
  return std::string(name.substr(0, name.find(separator)));
}

bool CanMatchTagByFileName(std::string_view name, std::string_view tag, char separator) {
  // Compares whole parts: "oak" fits "tree_oak_large", "oa" does not.
  return !name.empty() && Contains(Split(name, separator), tag);
}

OptionalText ModifyPrefixByFileName(std::string_view name, std::string_view prefix, char separator) {
  if (name.empty()) return std::nullopt;
  std::vector<std::string_view> parts = Split(name, separator);
  parts.front() = prefix;
  return JoinParts(parts, separator);
}

OptionalText ModifyTagByFileName(std::string_view name, std::string_view sourceTag, std::string_view tag,
                                 char separator) {
  if (!CanMatchTagByFileName(name, sourceTag, separator)) return std::nullopt;
  std::vector<std::string_view> parts = Split(name, separator);
  // Changes every part that equals the source tag: "a_b_a" with "a" to "c" gives "c_b_c".
  std::ranges::replace(parts, sourceTag, tag);
  return JoinParts(parts, separator);
}

OptionalText InsertTagByFileName(std::string_view name, std::string_view tag, int index, char separator) {
  if (name.empty()) return std::nullopt;
  std::vector<std::string_view> parts = Split(name, separator);
  // An index equal to the number of parts is allowed and appends: in "tree_oak", 0 puts the tag in
  // front and 2 puts it at the end.
  if (index < 0 || index > Count(parts)) throw ArgumentError(Format("{0} has no position {1}", name, index));
  parts.insert(parts.begin() + index, tag);
  return JoinParts(parts, separator);
}

}  // namespace fern::FileUtils
