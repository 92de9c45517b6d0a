/*
 * Fills the configuration tables from the packed content and lets a test lay its own rows over
 * them. LoadTables comes first, then SetRows or SetCell, and LoadTableCaches last, because the
 * caches are built from what is loaded by then.
 */
#include "tests/support/tables.h"

#include <utility>

#include "config/caches/table_cache.h"
#include "config/caches/table_cache_proxy.h"
#include "config/config_files.h"
#include "config/data_center.h"
#include "config/game_assist.h"
#include "config/localization.h"
#include "config/table_datas.h"
#include "core/game_server.h"
#include "heroes/hero_config.h"
#include "pack/sheet.h"

namespace fern {
namespace {

std::string ReadData(const platform::Path& name) {
  return platform::Files::Read(platform::Files::ContentFolder() / name).value_or("");
}

// The defaults file marks its row with "@default,". Putting the id's cell there, separator
// included, turns it into an ordinary row: for 900 the line begins "900,".
void AddDefaultRow(std::string_view table, std::string_view id) {
  std::string firstCell;
  pack::AppendCell(firstCell, id, false);
  TableDatas::LoadCsv(table, ReplaceAll(ReadData(pack::TableDefaultsPath(table)), "@default,", firstCell));
}

}  // namespace

void LoadTables() {
  static bool loaded = false;
  // The flag is set as it is read, so a second call returns before it could load the packed tables
  // over a test's changes.
  if (std::exchange(loaded, true)) return;
  for (const std::string_view table : ConfigFiles::Tables())
    TableDatas::LoadCsv(table, ReadData(pack::PackedTablePath(table)));
  TableDatas::PostProcess();
  Localization::GetInstance().Init();
}

void SetRows(std::string_view table, std::string_view csv) {
  const std::string text = std::string(Trim(csv)) + '\n';
  size_t offset = 0;
  // Reads past the header, so that the loop sees rows only; each call moves the offset to the next
  // line.
  GameAssist::readCsvLine(text, offset);
  while (offset < text.size()) {
    const std::string id = GameAssist::readCsvLine(text, offset).at(0);
    // Defaults go in before the text itself, whose cells then replace them: "id,Score\n900,5"
    // gives a new row 900 its defaults, then a Score of 5. An existing row keeps its other cells.
    if (!TableDatas::HasId(table, id)) AddDefaultRow(table, id);
  }
  TableDatas::LoadCsv(table, text);

  // What LoadTables prepared after loading is prepared again when the changed table is one that it
  // depends on.
  if (table == "table_level_cloudgroup") TableDatas::PostProcess();
  if (table.starts_with("table_text_localization_")) Localization::GetInstance().Init();
}

void SetCell(std::string_view table, RowId id, std::string_view column, const FormatArgument& value) {
  std::string csv = Format("id,{0}\n", column);
  pack::AppendCell(csv, id.Text(), false);
  pack::AppendCell(csv, value.ToText(), true);
  SetRows(table, csv);
}

void LoadTableCaches() {
  HeroConfig::LoadConfig();
  DataCenter::Init();
  for (const std::string_view file : ConfigFiles::kPackedFiles) {
    DataCenter::Load(file, ReadData(platform::Path(ConfigFiles::kPackedFolder) / file));
  }
  // The cache reads the configuration as it is built, so the files above must be loaded already;
  // only the finished cache is published.
  const Ptr<TableCache> cache = Make<TableCache>();
  cache->CacheConfig();
  GameServer::GetInstance().SetTableCacheProxy(Make<TableCacheProxy>(cache));
}

}  // namespace fern
