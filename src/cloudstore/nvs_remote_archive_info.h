#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace fern {

// What the cloud service says about its copy of an archive.
struct NVSRemoteArchiveInfo {
  std::string ownerId;  // the id of the device database that owns the copy
  int64_t createTime = 0;
  int64_t lastTime = 0;
  std::string deviceId;

  // Reads an object keyed by the field names above; whatever is missing or of another kind keeps its default.
  static NVSRemoteArchiveInfo FromJson(std::string_view text);
  std::string ToString() const;
};

}  // namespace fern
