#pragma once

#include <cstdint>

#include "persistence/base_data.h"
#include "persistence/base_storage.h"
#include "persistence/storage_dictionary.h"
#include "persistence/storage_list.h"

namespace fern {

enum class ReceiptState { ING = 0, CD = 1 };

// How far one receipt of one altar has been handed in.
class ReceiptInfoData : public BaseData {
 public:
  ReceiptInfoData() = default;
  explicit ReceiptInfoData(int id) : receipeId(id) {}
  void ListFields(FieldList& fields) override;
  bool IsComplete() const { return state == static_cast<int>(ReceiptState::CD); }

  int receipeId = 0;
  int commitCount = 0;
  int state = static_cast<int>(ReceiptState::ING);
};

// The receipts of one altar, by its instance id (the number its cell gives it).
class ReceiptItemData : public BaseData {
 public:
  void ListFields(FieldList& fields) override;
  // The record of that receipt; one is added when the list has none.
  Ptr<ReceiptInfoData> GetReceiptInfoData(int id);
  // Every receipt is handed in; an empty list counts as complete.
  bool AllComplete() const;

  int instanceId = 0;
  int64_t cycleTimeStamp = 0;
  int completeCount = 0;
  int completeExp = 0;
  int receipeId = 0;
  int64_t timeStamp = 0;
  int commitCount = 0;
  int state = 0;
  int64_t completeTimeStamp = 0;
  int receiptGroupId = 0;
  StorageList<Ptr<ReceiptInfoData>> receipts;
};

class ReceiptData : public BaseData {
 public:
  void ListFields(FieldList& fields) override;

  StorageDictionary<int, Ptr<ReceiptItemData>> receiptDatas;
};

// The player's receipts at every altar, shared by all maps (archive table 15). A record, once made for an altar, stays.
class ReceiptProxy : public StorageOf<ReceiptData> {
 public:
  Ptr<ReceiptItemData> GetReceiptItemData(int instanceId) const;
  // Refuses a second record for one altar.
  void SetReceiptItemData(const Ptr<ReceiptItemData>& item);
  // The altar's record, made for its group or brought up to it: entries of receipts that left the group go, and an
  // altar that now belongs to another group (its next level) starts afresh.
  Ptr<ReceiptItemData> PrepareReceipts(int instanceId, int groupId);
};

}  // namespace fern
