/*
 * Reads the skin table once into a map from actor id to five skin slots, and answers lookups from
 * it. LoadConfig has to run first, as the searches find nothing in an empty map. They return
 * pointers into the map, not copies. GetSkinCSV alone goes straight to the table.
 */
#include "newhome/orders/skin_config.h"

#include "base/format.h"
#include "base/parse.h"
#include "config/table_datas.h"
#include "config/table_row.h"

namespace fern {

void SkinConfig::LoadConfig() {
  // A second load would clear the map and leave pointers handed out earlier dangling.
  if (loaded) return;
  skinInfos.Clear();
  for (const std::string& id : TableDatas::GetIds(SKIN_CSV)) {
    const TableRow row(SKIN_CSV, id);
    const int actorId = ParseInt(id);
    Skins skins;
    for (int n = 1; n <= 5; ++n) {
      // Columns count from 1 and the array from 0: Skin3 fills skins[2], which Find returns for
      // index 3.
      SkinInfo& skin = skins[n - 1];
      skin.ActorId = actorId;
      skin.Index = n;
      skin.Extension = row.Int(Format("Skin{0}Extension", n), 0) == 1;
      skin.UIShowId = row.Int(Format("Skin{0}UIShowID", n), 0);
      skin.Day = row.Int(Format("Skin{0}Day", n), 0);
      skin.Unlock = static_cast<SkinInfo::UnlockType>(row.Int(Format("Skin{0}Unlock", n), 1));
      skin.Price = row.Float(Format("Skin{0}Price", n), 0);
      const std::string resource = row.Text(Format("Skin{0}Resource", n));
      // An empty name stays empty, without the suffix, because HasSkin takes any non-empty
      // Resources as a skin.
      skin.Resources = resource.empty() ? std::string() : resource + "_SkeletonData";
      skin.Effect = row.Text(Format("Skin{0}effects", n));
      skin.NameKey = row.Text(Format("Skin{0}NameKey", n));
      skin.DescribeKey = row.Text(Format("Skin{0}DescribeKey", n));
      skin.UnlockKey = row.Text(Format("Skin{0}activityKey", n));
      skin.Animation = row.Text(Format("Skin{0}Action", n));
    }
    skinInfos.Set(actorId, skins);
  }
  loaded = true;
}

std::string SkinConfig::GetSkinCSV(int id, const std::string& field) {
  return std::string(TableDatas::GetData(SKIN_CSV, id, field).value_or(""));
}

// The first skin marked Extension wins, in map order and then slot order; null when none is
// marked.
const SkinInfo* SkinConfig::GetDisplayInfo() {
  for (const auto& [id, skins] : skinInfos) {
    for (const SkinInfo& skin : skins) {
      if (skin.Extension) return &skin;
    }
  }
  return nullptr;
}

bool SkinConfig::HasSkin(int id) {
  const Skins* skins = skinInfos.Find(id);
  if (!skins) return false;
  for (const SkinInfo& skin : *skins) {
    if (!skin.Resources.empty()) return true;
  }
  return false;
}

const SkinInfo* SkinConfig::Find(int actorId, int index) {
  const Skins* skins = skinInfos.Find(actorId);
  if (!skins || index < 1 || index > 5) return nullptr;
  return &(*skins)[index - 1];
}

}  // namespace fern
