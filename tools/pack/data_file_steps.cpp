/*
 * Writes JSON documents in compact form, and a manifest of the table and packed files with their
 * MD5 sums. The manifest is made from what lies in the content folder at that moment, so
 * PackFileList has to run after whatever writes to those two folders.
 */
#include <nlohmann/json.hpp>

#include "assets/manifests.h"
#include "base/crypto.h"
#include "base/format.h"
#include "config/binary/analysis_bin.h"
#include "config/config_files.h"
#include "pack/pack_context.h"
#include "pack/steps.h"

namespace fern::pack {
namespace {

using platform::Files;
using platform::Path;

// The file without its comments and blanks.
std::string CompactJson(PackContext& context, const SourceFile& file) {
  try {
    // The ordered type keeps the keys in the order of the file, and the last argument lets the
    // parser skip comments.
    return nlohmann::ordered_json::parse(file.Read(), nullptr, true, true).dump();
  } catch (const nlohmann::json::exception& error) {
    context.Error(file, 0, error.what());
    return "";
  }
}

}  // namespace

void PackDocuments(PackContext& context) {
  for (const SourceFile& file : context.Sources("packed", ".json")) {
    const std::string packedName = file.BareName() + ".bytes";
    // Just these two go to the packed folder under a .bytes name; the others keep their file name.
    const bool isConfiguration =
        packedName == ConfigFiles::kWeatherRain || packedName == ConfigFiles::kCollectTendencies;
    const Path name = isConfiguration ? Path(ConfigFiles::kPackedFolder) / packedName : file.path.filename();
    context.Write(name.string(), CompactJson(context, file));
  }
}

void PackFileList(PackContext& context) {
  std::vector<RawAsset> files;
  for (const std::string_view folder : {ConfigFiles::kTableFolder, ConfigFiles::kPackedFolder}) {
    for (const Path& file : Files::List(Files::ContentFolder() / folder)) {
      files.push_back({file.filename(), Md5Hex(Files::Read(file).value()), std::string(folder)});
    }
  }
  context.Write(AssetConstants::STREAMMING_SUMMARY_NAME, WriteManifest(files));
}

}  // namespace fern::pack
