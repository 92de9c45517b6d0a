/*
 * Turns the rows of table_receipt into groups keyed by group id and makes fresh progress records
 * from them. Loading fills the shared map once; lookups then read it, adding an empty group for an
 * unknown id.
 */
#include "heroes/receipts/receipt_config.h"

#include "config/table_datas.h"
#include "config/table_row.h"
#include "heroes/receipts/receipt_proxy.h"

namespace fern {
namespace {
constexpr char kTable[] = "table_receipt";
}

void ReceiptConfig::LoadReceiptInfo() {
  if (loaded) return;
  // Drops empty groups that lookups may have added before the load.
  groups.Clear();
  for (const TableRow& row : TableRow::All(kTable)) {
    const ReceiptInfo info = GetReceiptInfo(row.Id());
    Ptr<ReceiptGroup>& group = groups.GetOrAdd(info.GroupId);
    if (!group) {
      group = Make<ReceiptGroup>();
      group->GroupId = info.GroupId;
    }
    group->AddReceiptInfo(info);
  }
  loaded = true;
}

ReceiptInfo ReceiptConfig::GetReceiptInfo(int id) {
  const TableRow row(kTable, id);
  // A row is read afresh on each call, without the groups. IsTips is true for the text "1" alone.
  return {.Id = id,
          .GroupId = row.Int("ReceiptGroup"),
          .ArticleType = row.Long("ArticleType"),
          .Article = row.Int("Article", 0),
          .Number = row.Int("Number"),
          .Exp = row.Int("Exp", 0),
          .ArticleEffect = row.Text("ArticleEffect"),
          .IsTips = row.Text("IsTips") == "1",
          .Tips = row.Text("Tips"),
          .IconRes = row.Int("IconRes", 0),
          .CommitType = row.Int("CommitType", 0)};
}

const Ptr<ReceiptGroup>& ReceiptConfig::GetReceiptGroup(int groupId) {
  // This is a reference to the map's own slot, so the new group is kept for later lookups.
  Ptr<ReceiptGroup>& group = groups.GetOrAdd(groupId);
  if (!group) {
    group = Make<ReceiptGroup>();
    group->GroupId = groupId;
  }
  return group;
}

StorageList<Ptr<ReceiptInfoData>> ReceiptConfig::CreateStorageReceipts(int groupId) {
  StorageList<Ptr<ReceiptInfoData>> receipts;
  for (const auto& [id, info] : GetReceiptGroup(groupId)->csvData) receipts.push_back(Make<ReceiptInfoData>(id));
  return receipts;
}

}  // namespace fern
