#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace fern {

// One changed node.
struct NVSLog {
  std::string path;
};

// One table as it is handed to the database: its whole text, and what changed since it was last written.
struct NVSBatch {
  NVSBatch(std::string tableName, std::string tableJson, std::vector<NVSLog> logs)
      : tableName(std::move(tableName)),
        tableJson(std::make_shared<const std::string>(std::move(tableJson))),
        logs(std::move(logs)) {}
  NVSBatch(std::string tableName, std::shared_ptr<const std::string> tableJson, std::vector<NVSLog> logs)
      : tableName(std::move(tableName)), tableJson(std::move(tableJson)), logs(std::move(logs)) {}

  std::string_view Json() const { return tableJson ? std::string_view(*tableJson) : std::string_view(); }

  std::string tableName;
  // Empty when the table has no root. A table's own text may be shared with its tree, which keeps its list items'
  // texts in it.
  std::shared_ptr<const std::string> tableJson;
  std::vector<NVSLog> logs;
};

}  // namespace fern
