#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/object.h"

namespace fern::platform {

struct AssetFile {
  // The file's name without folder and extension.
  std::string BareName() const;

  std::string path;  // inside its bundle
  std::string bytes;
};

// A set of asset files: a folder of loose ones, or a zip archive.
class Bundle : public Object {
 public:
  // A missing folder is an empty bundle. Files and folders whose names begin with a dot are left out.
  static Ptr<Bundle> OpenFolder(const std::filesystem::path& folder);
  // Throws ParseError, naming the file, when it is no sound archive.
  static Ptr<Bundle> OpenZip(const std::filesystem::path& file);
  // Throws Error when the archive cannot be written. The same files always give the same bytes.
  static void WriteZip(const std::filesystem::path& file, const std::vector<AssetFile>& files);

  // With their folders, sorted.
  const std::vector<std::string>& Paths() const { return paths; }
  // Throws ParseError when the file is missing or damaged.
  virtual AssetFile Read(const std::string& path) const = 0;

 protected:
  std::vector<std::string> paths;
};

}  // namespace fern::platform
