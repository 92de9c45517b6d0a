#pragma once

#include <string>
#include <vector>

namespace fern {

// One changed node.
struct NVSLog {
  std::string path;
};

// One table as it is handed to the database: its whole text, and what changed since it was last written.
struct NVSBatch {
  std::string tableName;
  std::string tableJson;  // empty when the table has no root
  std::vector<NVSLog> logs;
};

}  // namespace fern
