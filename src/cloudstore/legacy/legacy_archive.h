#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace fern {

// One archive as an earlier version of the storage kept it.
struct LegacyArchive {
  using Pairs = std::vector<std::pair<std::string, std::string>>;

  // The JSON list in which a legacy reader hands its archives over. Reading throws for any other form.
  static std::vector<LegacyArchive> ListFromJson(std::string_view text);
  static std::string ListToJson(const std::vector<LegacyArchive>& archives);

  std::string archiveId;
  Pairs tables;                    // name, JSON text
  Pairs map;                       // key, value
  std::vector<std::string> paths;  // changes not yet uploaded
};

}  // namespace fern
