#pragma once

#include <cstdint>
#include <string>

#include "base/object.h"
#include "base/ordered_map.h"
#include "persistence/storage_list.h"

namespace fern {

class ReceiptInfoData;

// One row of table_receipt: what an altar asks to be handed in before its hero is upgraded.
struct ReceiptInfo {
  int Id = 0;
  int GroupId = 0;
  int64_t ArticleType = 0;  // 1 articles of the map; 1000 gold, 1001 ore, 1002 diamonds, 1018 hero experience
  int Article = 0;          // the article asked for, when ArticleType is 1
  int Number = 0;
  int Exp = 0;
  std::string ArticleEffect;  // carries each handed-in article to the altar
  bool IsTips = false;
  std::string Tips;
  int IconRes = 0;     // the icon of a currency
  int CommitType = 0;  // 1: only the whole remaining amount at once; 0: in parts
};

// The receipts of one group, in table order.
class ReceiptGroup : public Object {
 public:
  void AddReceiptInfo(const ReceiptInfo& info) { csvData.Add(info.Id, info); }

  int GroupId = 0;
  OrderedMap<int, ReceiptInfo> csvData;
};

// The rows of table_receipt, by group, read once at start-up.
class ReceiptConfig {
 public:
  static void LoadReceiptInfo();
  static ReceiptInfo GetReceiptInfo(int id);
  // A group without rows is empty.
  static const Ptr<ReceiptGroup>& GetReceiptGroup(int groupId);
  // A fresh record for each receipt of the group, in its order.
  static StorageList<Ptr<ReceiptInfoData>> CreateStorageReceipts(int groupId);

 private:
  static inline bool loaded = false;
  static inline OrderedMap<int, Ptr<ReceiptGroup>> groups;
};

}  // namespace fern
