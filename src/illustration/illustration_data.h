#pragma once

#include "persistence/base_data.h"
#include "persistence/storage_dictionary.h"
#include "persistence/storage_list.h"

namespace fern {

// The book's entry for one member of a chain.
class IllustrationDetail : public BaseData {
 public:
  IllustrationDetail() = default;
  explicit IllustrationDetail(int tableId) : TableID(tableId) {}
  void ListFields(FieldList& fields) override;

  bool CanUnlock() const { return HasOwned && !HasTouched; }
  bool IsUnlocked() const { return HasOwned && HasTouched; }

  int TableID = 0;
  bool HasOwned = false;    // it has been on a map
  bool HasTouched = false;  // the player has opened it in the book
};

// The saved book.
class IllustrationData : public BaseData {
 public:
  void ListFields(FieldList& fields) override;
  void Clear();

  // By chain, in member order.
  StorageDictionary<int, StorageList<Ptr<IllustrationDetail>>> Details;

 private:
  // Always saved empty.
  StorageDictionary<int, StorageDictionary<int, Ptr<IllustrationDetail>>> Chains;
  StorageDictionary<int, Ptr<IllustrationDetail>> ChainsStatus;
};

}  // namespace fern
