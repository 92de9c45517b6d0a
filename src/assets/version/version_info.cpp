/*
 * Orders versions by Major, then Minor, then Phase: 1.5.0 compared with 1.6.0 gives Greater,
 * because the argument is newer.
 */
#include "assets/version/version_info.h"

#include <tuple>

namespace fern {

BaseCompareType VersionInfo::Compare(const VersionInfo& other) const {
  if (*this == other) return BaseCompareType::Equal;
  const bool older = std::tie(Major, Minor, Phase) < std::tie(other.Major, other.Minor, other.Phase);
  return older ? BaseCompareType::Greater : BaseCompareType::Less;
}

}  // namespace fern
