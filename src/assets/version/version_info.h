#pragma once

#include "base/enums.h"

namespace fern {

enum class VersionField { Major, Minor, Phase, Resources };
FERN_ENUM_NAMES(VersionField, Major, Minor, Phase, Resources)

// How the second of two versions stands to the first.
enum class BaseCompareType { Less, Equal, Greater };
FERN_ENUM_NAMES(BaseCompareType, Less, Equal, Greater)

// A client version, such as 1.5.0.
struct VersionInfo {
  // Greater means that `other` is the newer one.
  BaseCompareType Compare(const VersionInfo& other) const;
  bool operator==(const VersionInfo&) const = default;

  int Major = 0;
  int Minor = 0;
  int Phase = 0;
};

}  // namespace fern
