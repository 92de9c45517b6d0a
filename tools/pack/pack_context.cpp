/*
 * Serves a step its files from the merged list and collects its queries, outputs and faults. The
 * packer takes these lists after the step to decide when it must run again, so a file read by
 * another way would not count.
 */
#include "pack/pack_context.h"

#include <algorithm>
#include <fstream>

#include "base/errors.h"
#include "base/format.h"

namespace fern::pack {

using platform::Files;
using platform::Path;

std::string SourceFile::Read() const {
  // The path of a derived file leads to the description it was made from, so its own text must
  // come first.
  if (derived) return *derived;
  OptionalText bytes = Files::Read(path);
  if (!bytes) throw Error(Format("{0}: cannot be read", name));
  return std::move(*bytes);
}

std::string SourceFile::BareName() const { return path.stem(); }

PackContext::PackContext(const std::vector<SourceFile>& content, Path outputFolder)
    : files(content), output(std::move(outputFolder)) {}

std::vector<SourceFile> PackContext::Sources(std::string_view folder, std::string_view extension) {
  // Noted even when nothing matches, so that a file added later changes the step's digest.
  queries.push_back({std::string(folder), std::string(extension)});
  // Joining "" ends the prefix in a slash, so "levels" does not match "levels2/a"; an empty folder
  // stays empty and matches all names.
  const std::string prefix = Path(folder) / "";
  std::vector<SourceFile> found;
  std::ranges::copy_if(files, std::back_inserter(found), [&](const SourceFile& file) {
    return file.name.starts_with(prefix) && file.name.ends_with(extension);
  });
  return found;
}

void PackContext::Write(std::string_view name, std::string_view bytes) {
  const std::optional<Path> path = Files::Inside(output, name);
  if (!path) return Error(Format("{0}: lies outside the data folder", name));
  Files::MakeFolder(path->parent_path());
  std::ofstream file(*path, std::ios::binary | std::ios::trunc);
  if (!file.write(bytes.data(), std::ssize(bytes)).flush()) Error(Format("{0}: cannot be written", path->string()));
  written.emplace_back(name);
}

void PackContext::Error(const SourceFile& file, int line, std::string_view message) {
  Error(line > 0 ? Format("{0}:{1}: {2}", file.name, line, message) : Format("{0}: {1}", file.name, message));
}

void PackContext::Error(std::string_view message) { errors.emplace_back(message); }

}  // namespace fern::pack
