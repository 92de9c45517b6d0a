#pragma once

#include "merge/substitution/should_substitute.h"

namespace fern {

// Turns an article into another once the player owns a whole chain of the book.
class SubstituteByChain : public IShouldSubstitute {
 public:
  using IShouldSubstitute::IShouldSubstitute;

  bool ShouldSubstitute() const override;
  bool ShouldSubstituteRightNow() const override { return GetTableData().Int("ChainMode", 0) == 1; }
  int GetTargetID() const override { return GetTableData().Int("ChainArticleId", -1); }
};

// Once every chain of a chain group is achieved.
class SubstituteByChainGroup : public IShouldSubstitute {
 public:
  using IShouldSubstitute::IShouldSubstitute;

  bool ShouldSubstitute() const override;
  bool ShouldSubstituteRightNow() const override { return GetTableData().Int("MergeGroupMode", 0) == 1; }
  int GetTargetID() const override { return GetTableData().Int("MergeGroupArticleId", -1); }
};

// Once the player's home level is high enough; always at once. A target of 0 counts, unlike the other rules'.
class SubstituteByHomeLevel : public IShouldSubstitute {
 public:
  using IShouldSubstitute::IShouldSubstitute;

  bool ShouldSubstitute() const override;
  bool ShouldSubstituteRightNow() const override { return true; }
  int GetTargetID() const override { return GetTableData().Int("LvArticleId", -1); }
};

}  // namespace fern
