#pragma once

#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "cloudstore/tree/nvs_json.h"

namespace fern {

// What the cloud has not yet taken: each changed subtree once, as it is now.
struct UploadBatch {
  struct Entry {
    std::string path;
    NVSJsonValue value;  // null when the node no longer exists
  };

  std::vector<Entry> entries;
  int64_t count = 0;  // the rows of the change log that the entries stand for
};

}  // namespace fern
