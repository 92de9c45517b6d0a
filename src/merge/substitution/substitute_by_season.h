#pragma once

#include "merge/substitution/should_substitute.h"

namespace fern {

enum class OrderSeason;

// Turns an article into its form for the present season.
class SubstituteBySeason : public IShouldSubstitute {
 public:
  using IShouldSubstitute::IShouldSubstitute;

  bool ShouldSubstitute() const override { return HasTableData() && GetTargetID() > 0; }
  bool ShouldSubstituteRightNow() const override;
  int GetTargetID() const override;

  // The season that the configuration sets for everyone.
  static OrderSeason GetCurSeason();
};

}  // namespace fern
