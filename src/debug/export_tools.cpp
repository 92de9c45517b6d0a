/*
 * Walks a fixed map of configuration tables and their picture columns, gathers the distinct values
 * that begin with "ui_", and replaces a text file with them. Entering runs the whole job in one
 * call: the collecting finishes first, and the text is then written in one go. The second exporter
 * shares only the file writer and keeps its own prefix test.
 */
#include "debug/export_tools.h"

#include <set>

#include "config/table_datas.h"
#include "platform/app/files.h"
#include "platform/app/log.h"

namespace fern::console {

namespace {

// A failed write is logged and goes no further, so callers carry on as if it had succeeded.
void Replace(std::string_view path, std::string_view text) {
  if (!platform::Files::Write(std::filesystem::path(path), text))
    platform::Log::Error("cannot write " + std::string(path));
}

}  // namespace

// The list is a vector, so its order decides the order of the output: a picture named by several
// tables stands where the earliest of them names it.
GetConfiguredPictures::GetConfiguredPictures()
    : tragetDic{
          {"table_article", {"Image", "BoxUnlockImage"}},
          {"table_activity", {"PointIcon"}},
          {"table_article_border", {"SelectRes", "Res"}},
          {"table_article_operation", {"OperationIcon"}},
          {"table_article_uishow", {"Image"}},
          {"table_bubble", {"NameImage", "StandbyImage"}},
          {"table_bubble_big", {"Image", "OpenEffect"}},
          {"table_buff", {"BuffImage"}},
          {"table_combo_show", {"ContinuousImage"}},
          {"table_encyclopaedia", {"ChainCoverImage"}},
          {"table_encyclopaedia_group", {"Tab2_Icon"}},
          {"table_encyclopaedia_page", {"TabIcon"}},
          {"table_hero",
           {"Skin0Resource", "Skin0HeadResource", "Skin1Resource", "Skin1HeadResource", "Vertical1Effect", "HeadIcon"}},
          {"table_level", {"Icon"}},
          {"table_level_cloudgroup", {"CloudHeadResource"}},
          {"table_outpost", {"NPCImage"}},
          {"table_outpost_prize", {"StarImage"}},
          {"table_pass_task", {"TaskIcon"}},
          {"table_shop_new", {"BottomImage"}},
          {"table_shop_page_new", {"TabIcon"}},
          {"table_story_line", {"LeftPortrait", "RightPortrait"}},
          {"table_system_shop", {"GiftIcon"}},
          {"table_token", {"TokenIcon", "SpecialRes"}},
          {"table_tutorial_steps", {"ArrowImage", "MaskRes", "Portrait"}},
      } {}

// Reads table by table, then id by id, then column by column. If two rows hold "ui_a" and "ui_b"
// and a later table repeats "ui_a", the result is "ui_a" and "ui_b", each ended by a line break.
std::string GetConfiguredPictures::Collect() const {
  std::string result;
  std::set<std::string, std::less<>> seen;
  for (const auto& [table, columns] : tragetDic) {
    for (const std::string& id : TableDatas::GetIds(table)) {
      for (const std::string& column : columns) {
        const MaybeText value = TableDatas::GetData(table, id, column);
        // The test for a missing value must come first, as the later ones read through it.
        if (!value || value->empty() || !value->starts_with("ui_") || seen.contains(*value)) continue;
        seen.emplace(*value);
        result += *value;
        result += '\n';
      }
    }
  }
  return result;
}

void GetConfiguredPictures::Enter() {
  platform::Log::Info("GetConfiguredPictures Start Read !!!");
  const std::string result = Collect();
  platform::Log::Info("GetConfiguredPictures Start Writing !!!");
  WriteResult(result);
  platform::Log::Info("GetConfiguredPictures End !!!");
}

void GetConfiguredPictures::WriteResult(std::string_view text) { Replace(m_ConfiguredPicturesTextPath, text); }

// The prefix is matched by case and only at the beginning: "mg_x" passes, "x_ui_" does not.
// Collect above is narrower and takes "ui_" alone.
bool ExportUIAssetsInConfig::CheckField(std::string_view text) {
  for (const std::string_view prefix : namePrefixArray) {
    if (text.starts_with(prefix)) return true;
  }
  return false;
}

void ExportUIAssetsInConfig::WriteResult(std::string_view text) { Replace(m_resultTextPath, text); }

}  // namespace fern::console
