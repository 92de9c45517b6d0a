/*
 * Fills a dictionary of mount records from packed bytes, one JSON entry at a time, and looks up
 * pictures and their mounts in it. Both storing and finding lower the file name's case, so the two
 * must change together.
 */
#include "sprites/graphics/sprite_mount_config.h"

#include "base/text.h"
#include "config/binary/analysis_bin.h"

namespace fern {

void SpriteMountConfig::LoadData(std::string_view bytes) {
  AnalysisBin::AnalysisData(bytes, {this, [this](std::string_view entry) { Analysis(entry); }});
}

void SpriteMountConfig::Analysis(std::string_view byteData) {
  SpriteMountData record = SpriteMountData::FromJson(byteData);
  // The key is made first, because the record is moved from in the next statement.
  std::string key = ToLower(record.fileName);
  spriteMountDic.insert_or_assign(std::move(key), std::move(record));
}

const SpriteMountData* SpriteMountConfig::GetData(std::string_view fileName) const {
  const auto found = spriteMountDic.find(ToLower(fileName));
  // The pointer survives later insertions, but a record reloaded under the same name is
  // overwritten in place.
  return found == spriteMountDic.end() ? nullptr : &found->second;
}

Vec3 SpriteMountConfig::GetSpriteMount(std::string_view name, std::string_view mountName) const {
  const SpriteMountData* record = mountName.empty() ? nullptr : GetData(name);
  if (!record) return {};
  Vec3 mount{};
  for (const SpriteMountItem& item : record->mountList) {
    // No break, so a later duplicate wins: x offsets of 1 and then 2 give 2, where
    // TryGetSpriteMount gives 1.
    if (item.mountName == mountName) mount = {item.offsetX, item.offsetY, 0};
  }
  return mount;
}

std::optional<Vec3> SpriteMountConfig::TryGetSpriteMount(std::string_view name, std::string_view mountName) const {
  const SpriteMountData* record = mountName.empty() ? nullptr : GetData(name);
  const SpriteMountItem* item = record ? record->FindMount(mountName) : nullptr;
  if (!item) return std::nullopt;
  return Vec3(item->offsetX, item->offsetY, 0);
}

}  // namespace fern
