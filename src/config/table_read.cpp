/*
 * Reads comma-separated files into memory and looks cells up by table, integer key and column.
 * ReadCustomPath hands matching files to ReadCustomFile, which stores the parsed result under the
 * file's name without its extension. Lookups return copies, and an empty cell looks the same as a
 * missing one.
 */
#include "config/table_read.h"

#include "base/parse.h"
#include "config/game_assist.h"
#include "platform/app/files.h"

namespace fern {

TableData::TableData(std::string_view content) {
  size_t offset = 0;
  std::vector<std::string> line = GameAssist::readCsvLine(content, offset);
  // The first line names the columns. It goes through the loop below as well and drops out there
  // unless its first cell is an integer.
  for (size_t position = 0; position < line.size(); ++position) colDic.Set(line[position], position);
  for (; !line.empty(); line = GameAssist::readCsvLine(content, offset)) {
    // A key that comes again takes the later line.
    if (const std::optional<int> key = TryParseInt(line[0])) rows.Set(*key, line);
  }
}

std::string TableData::GetData(int key, std::string_view colName) const {
  const std::vector<std::string>* row = rows.Find(key);
  const size_t* position = colDic.Find(colName);
  return row && position && *position < row->size() ? (*row)[*position] : "";
}

TableRead& TableRead::Instance() {
  static TableRead instance;
  return instance;
}

void TableRead::ReadCustomFile(const std::filesystem::path& file) {
  const std::string content = platform::Files::Read(file).value_or("");
  // stem drops folder and extension, so a/hero.csv and b/hero.csv both become "hero" and the one
  // read later wins.
  if (!content.empty()) tableDic.Set(file.stem().string(), TableData(content));
}

void TableRead::ReadCustomPath(const std::filesystem::path& folder) {
  // Throws std::filesystem::filesystem_error when the folder cannot be opened. The order of the
  // files is unspecified.
  for (const std::filesystem::directory_entry& entry : std::filesystem::directory_iterator(folder)) {
    // The comparison minds upper and lower case, so a file ending in ".CSV" is passed over.
    if (entry.path().extension() == ".csv") ReadCustomFile(entry.path());
  }
}

std::string TableRead::GetData(std::string_view tableName, int key, std::string_view colName) const {
  const TableData* table = tableDic.Find(tableName);
  return table ? table->GetData(key, colName) : "";
}

std::vector<int> TableRead::GetKeyList(std::string_view tableName) const {
  const TableData* table = tableDic.Find(tableName);
  return table ? table->GetKeyList() : std::vector<int>();
}

std::vector<std::string> TableRead::GetFieldList(std::string_view tableName) const {
  const TableData* table = tableDic.Find(tableName);
  return table ? table->GetFieldList() : std::vector<std::string>();
}

}  // namespace fern
