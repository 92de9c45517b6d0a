/*
 * Keeps the hand-in progress of each altar, keyed by instance id, and names its fields for the
 * save. PrepareReceipts is the way in: it finds or makes an altar's record and fits its list to
 * the group in the receipt table.
 */
#include "heroes/receipts/receipt_proxy.h"

#include <algorithm>

#include "core/logger.h"
#include "heroes/receipts/receipt_config.h"

namespace fern {

void ReceiptInfoData::ListFields(FieldList& fields) {
  fields.Add("receipeId", receipeId);
  fields.Add("commitCount", commitCount);
  fields.Add("state", state);
}

void ReceiptItemData::ListFields(FieldList& fields) {
  fields.Add("instanceId", instanceId);
  fields.Add("cycleTimeStamp", cycleTimeStamp);
  fields.Add("completeCount", completeCount);
  fields.Add("completeExp", completeExp);
  fields.Add("receipeId", receipeId);
  fields.Add("timeStamp", timeStamp);
  fields.Add("commitCount", commitCount);
  fields.Add("state", state);
  fields.Add("completeTimeStamp", completeTimeStamp);
  fields.Add("receiptGroupId", receiptGroupId);
  fields.Add("receipts", receipts);
}

Ptr<ReceiptInfoData> ReceiptItemData::GetReceiptInfoData(int id) {
  for (const Ptr<ReceiptInfoData>& receipt : receipts) {
    if (receipt && receipt->receipeId == id) return receipt;
  }
  // A receipt that joined the group after the record was made gets its entry here, when first
  // asked for.
  return receipts.emplace_back(Make<ReceiptInfoData>(id));
}

bool ReceiptItemData::AllComplete() const {
  return std::ranges::all_of(receipts, [](const Ptr<ReceiptInfoData>& receipt) { return receipt->IsComplete(); });
}

void ReceiptData::ListFields(FieldList& fields) { fields.Add("receiptDatas", receiptDatas); }

Ptr<ReceiptItemData> ReceiptProxy::GetReceiptItemData(int instanceId) const {
  const Ptr<ReceiptItemData>* found = data->receiptDatas.Find(instanceId);
  return found ? *found : nullptr;
}

void ReceiptProxy::SetReceiptItemData(const Ptr<ReceiptItemData>& item) {
  // The first record stays, so progress already made is not overwritten.
  if (data->receiptDatas.Contains(item->instanceId)) {
    Logger::LogError("SetReceiptItemData instanceId already exist");
    return;
  }
  data->receiptDatas.Add(item->instanceId, item);
}

Ptr<ReceiptItemData> ReceiptProxy::PrepareReceipts(int instanceId, int groupId) {
  Ptr<ReceiptItemData> item = GetReceiptItemData(instanceId);
  if (!item) {
    item = Make<ReceiptItemData>();
    item->instanceId = instanceId;
    item->completeExp = 0;
    item->receiptGroupId = groupId;
    item->receipts = ReceiptConfig::CreateStorageReceipts(groupId);
    SetReceiptItemData(item);
    return item;
  }
  // An empty list is rebuilt even when the group is unchanged.
  if (!item->receipts.empty() && item->receiptGroupId == groupId) {
    const auto& group = ReceiptConfig::GetReceiptGroup(groupId)->csvData;
    // Going backwards keeps the indexes still to be visited valid after an erase. With receipts 1,
    // 2, 3 and a group that now holds 1 and 3, only 2 goes and the others keep their progress.
    for (size_t i = item->receipts.size(); i-- > 0;) {
      if (!group.Contains(item->receipts[i]->receipeId)) item->receipts.erase(item->receipts.begin() + i);
    }
  } else {
    // Only the group id and the list are replaced; completeExp and the other fields keep their
    // values.
    item->receiptGroupId = groupId;
    item->receipts = ReceiptConfig::CreateStorageReceipts(groupId);
  }
  return item;
}

}  // namespace fern
