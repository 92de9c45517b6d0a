#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/ordered_map.h"

namespace fern {

struct VersionHistoryInfo {
  std::string version;
  std::string date;
};

// The client's releases, oldest first, from the asset that ships with it.
class VersionHistoryController {
 public:
  VersionHistoryController();

  bool Enable() const { return !versions.empty(); }
  int VersionTotal() const { return static_cast<int>(versions.size()); }
  // An unknown version is logged and taken for the oldest.
  int GetVersionIndex(std::string_view version) const;
  // Throws KeyError past the end.
  const VersionHistoryInfo& GetVersionHistoryInfo(int index) const;
  // The releases after this one; all of them for an unknown version.
  std::vector<std::string> GetVersions(std::string_view version) const;

 private:
  std::vector<VersionHistoryInfo> versions;
  OrderedMap<std::string, int> dicVersions;
};

}  // namespace fern
