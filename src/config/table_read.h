#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "base/ordered_map.h"

namespace fern {

// A table with integer row keys. Lines whose first cell is no integer are left out.
class TableData {
 public:
  explicit TableData(std::string_view content);

  // Empty for an unknown key or column, and beyond the end of a short line.
  std::string GetData(int key, std::string_view colName) const;
  std::vector<int> GetKeyList() const { return rows.Keys(); }
  std::vector<std::string> GetFieldList() const { return colDic.Keys(); }

 private:
  OrderedMap<std::string, size_t> colDic;
  OrderedMap<int, std::vector<std::string>> rows;
};

// Reads comma-separated files from any folder, apart from the game's own tables, for tools and experiments.
class TableRead {
 public:
  static TableRead& Instance();

  // Forgets every table.
  void Init() { tableDic.Clear(); }
  // A file replaces the table of its name; an empty or missing one changes nothing.
  void ReadCustomFile(const std::filesystem::path& file);
  // Every ".csv" file directly in the folder.
  void ReadCustomPath(const std::filesystem::path& folder);

  // All give nothing for an unknown table.
  std::string GetData(std::string_view tableName, int key, std::string_view colName) const;
  std::vector<int> GetKeyList(std::string_view tableName) const;
  std::vector<std::string> GetFieldList(std::string_view tableName) const;

 private:
  OrderedMap<std::string, TableData> tableDic;
};

}  // namespace fern
