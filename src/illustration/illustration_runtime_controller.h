#pragma once

#include <vector>

#include "base/geometry.h"
#include "base/ordered_map.h"
#include "illustration/illustration_data.h"

namespace fern {

// The book while the game runs: which members of which chains the player has owned, and has opened since.
class IllustrationRuntimeController {
 public:
  using Entries = std::vector<IllustrationDetail>;

  // The signed-in player's.
  static IllustrationRuntimeController& Get();

  // Loading and saving. Flags follow a member's table id, so that chains may change between versions.
  void BuildDataFromTable();
  void InitDataFromStorage(const IllustrationData& saved);
  void InitStorageFromData(IllustrationData& saved);

  // Something has come onto the open map at this position. Whatever is not new to the book is ignored.
  void TryAddIllustration(int illustrationID, Vec3 addPos);
  // True for an owned entry, also when it was open already.
  bool TryUnlockIllustration(int chainId, int index);

  bool IsOwnedIllustration(int chainId, int tableId) const;
  bool IsOwnedChain(int chainId) const { return GetOwnedMaxLevelInChain(chainId) >= 0; }
  bool IsOwnedWholeChain(int chainId) const;
  bool IsChainLocked(int chainId) const;
  // The table id of the highest owned member, or -1.
  int GetOwnedMaxLevelInChain(int chainId) const;

  // Entries that wait to be opened, and those that have been.
  int GetCanUnlockCountInChain(int chainId) const;
  int GetHasTouchedCountInChain(int chainId) const;
  int GetAllCanUnlockCount() const;
  int GetTouchedCount() const;

  // These throw for a chain or an index that is not in the book.
  const Entries& GetIllustractionsInChain(int chainId) const { return details.At(chainId); }
  const IllustrationDetail& GetIllustraction(int chainId, int index) const { return details.At(chainId).at(index); }

 private:
  IllustrationDetail* FindEntry(int chainId, int index);

  OrderedMap<int, Entries> details;
};

}  // namespace fern
