/*
 * Turns the CSV sources of the game's tables into packed table files. ReadTables gathers the
 * sources into one TableSource per table, the rule checks and CellChecker judge them, and
 * PackTables writes them out. The whole set is read before any check runs, because a cell may name
 * a row of another table. The checker also reads the packed English texts and the packed behavior
 * trees, so both have to be packed before this step.
 */
#include <map>

#include "ai/tree/behavior_data.h"
#include "base/format.h"
#include "base/ordered_set.h"
#include "base/parse.h"
#include "config/config_files.h"
#include "pack/activity_rows.h"
#include "pack/cash_rows.h"
#include "pack/drop_rows.h"
#include "pack/level_rows.h"
#include "pack/steps.h"
#include "pack/table_source.h"
#include "platform/assets/asset_store.h"
#include "platform/draw/picture.h"

namespace fern::pack {
namespace {

using platform::AssetStore;
using Type = ColumnKind::Type;

// "tables/table_x.csv" and "tables/table_x/topic.csv" both belong to table_x.
std::string_view TableOf(const SourceFile& file) {
  // The second piece of the path is either a folder or a file name. Cutting at the first dot turns
  // "table_x.csv" into "table_x" and leaves a folder name without a dot whole.
  const std::string_view name = Split(file.name, '/')[1];
  return name.substr(0, name.find('.'));
}

// Each known table gets an entry even if no source mentions it, so a failed lookup below means an
// unknown table name. The localization tables are left out because PackTexts writes them from the
// text sources.
Tables ReadTables(PackContext& context, const std::vector<SourceFile>& files) {
  Tables tables;
  for (const std::string_view name : ConfigFiles::Tables()) {
    if (!name.starts_with("table_text_localization_")) tables.emplace(name, TableSource());
  }
  // Two passes over the same list: files whose bare name starts with "defaults" come first, so a
  // table's defaults are in place before its rows are added, whatever the order of the files.
  for (const bool defaults : {true, false}) {
    for (const SourceFile& file : files) {
      if (file.BareName().starts_with("defaults") != defaults) continue;
      const auto table = tables.find(TableOf(file));
      if (table == tables.end()) {
        context.Error(file, 0, Format("{0} is not among the game's tables", TableOf(file)));
      } else if (defaults) {
        table->second.AddDefaults(context, file);
      } else {
        table->second.AddRows(context, file);
      }
    }
  }
  return tables;
}

// Holds every cell against the kind of its column.
class CellChecker {
 public:
  CellChecker(PackContext& packContext, const Tables& allTables) : context(packContext), tables(allTables) {
    // Column 1 is TextKey in the tables that PackTexts writes, after the id in column 0.
    for (const std::vector<std::string>& line : ReadPackedTable("table_text_localization_en")) textKeys.Add(line.at(1));
    if (const auto file = AssetStore::ReadFile(ConfigFiles::kBehaviorTrees)) trees.LoadData(file->bytes);
  }

  // Fallbacks are checked once per column, then the cells that the rows hold.
  void Check(const TableSource& table) {
    for (const auto& [name, column] : table.columns) Check(name, column, column.fallback);
    for (const auto& [id, row] : table.rows) {
      for (const auto& [position, value] : row) {
        // A row stores the position of a column rather than its name, so the position is an index
        // into the columns in their own order.
        const auto& [name, column] = table.columns.begin()[position];
        Check(name, column, value);
      }
    }
  }

 private:
  void Check(std::string_view name, const TableSource::Column& column, const TableSource::Value& value) {
    const ColumnKind& kind = column.kind;
    // A value without a file has no place to report. An empty value is passed over only if the
    // column's fallback is empty too.
    if (!value.file || (value.text.empty() && column.fallback.text.empty())) return;
    for (const std::string_view item : kind.Items(value.text)) {
      // Outside number columns an empty item, "0" and "-1" stand for no reference. In number
      // columns they go through the parser like other items.
      const bool namesNothing = !kind.IsNumber() && (item.empty() || item == "0" || item == "-1");
      if (namesNothing || Accepts(kind, item)) continue;
      context.Error(*value.file, value.line, Format("{0}: \"{1}\" is not {2}", name, item, kind.Describe()));
    }
  }

  bool Accepts(const ColumnKind& kind, std::string_view item) const {
    switch (kind.type) {
      case Type::Text: return true;
      case Type::Int: return TryParseLong(item).has_value();
      case Type::Float: return TryParseFloat(item).has_value();
      case Type::TextKey: return textKeys.Contains(item);
      case Type::Picture: return static_cast<bool>(platform::Picture::Find(item));
      case Type::Template: return AssetStore::HasFile(Format("{0}.template", item));
      case Type::Tree: return static_cast<bool>(trees.GetBehaviorInfo(item));
      case Type::Sound: return AssetStore::HasFile(Format("{0}.wav", item));
      case Type::Row: return tables.at(kind.table).rows.Contains(item);
    }
    // Reached only for a type that the switch does not list.
    return false;
  }

  PackContext& context;
  const Tables& tables;
  OrderedSet<std::string> textKeys;
  BehaviorData trees;
};

}  // namespace

void PackTables(PackContext& context) {
  const std::vector<SourceFile> files = context.Sources("tables", ".csv");
  const Tables tables = ReadTables(context, files);
  CellChecker checker(context, tables);
  CheckCashRows(context, tables);
  CheckActivityRows(context, tables);
  CheckActivityTaskRows(context, tables);
  CheckExchangeOrderRows(context, tables);
  CheckActivityChainTaskPictures(context, tables);
  CheckLevelGoals(context, tables);
  CheckDropRows(context, tables);
  for (const auto& [name, table] : tables) {
    checker.Check(table);
    context.Write(PackedTablePath(name), table.Pack());
    // A table without columns still gets its packed file, but no defaults file.
    if (!table.columns.Empty()) context.Write(TableDefaultsPath(name), table.PackDefaults());
  }
}

}  // namespace fern::pack
