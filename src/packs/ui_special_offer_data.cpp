/*
 * Keeps the steps of the special offer sorted by id, with an index from pack to step. Init feeds
 * the table rows to Add, which updates all three containers together. The first paid product is
 * looked up on demand through UISystemShopControl, so the system-shop table must be loaded by
 * then.
 */
#include "packs/ui_special_offer_data.h"

#include <algorithm>

#include "config/table_row.h"
#include "packs/ui_system_shop_control.h"

namespace fern {

void UISpecialOfferData::Init() {
  if (m_alreadyInit) return;
  // Only Type 1 makes a step not free; a missing Type reads as 0 and counts as free.
  for (const TableRow& row : TableRow::All(TableName))
    Add({.ID = row.Id(), .SystemShopID = row.Int("SystemShopID", 0), .Free = row.Int("Type", 0) != 1});
  m_alreadyInit = true;
}

void UISpecialOfferData::Add(const UISpecialOfferTableData& row) {
  tableDatasDic.Set(row.ID, row);
  if (std::ranges::find(sequenceIDs, row.ID) == sequenceIDs.end()) sequenceIDs.push_back(row.ID);
  std::ranges::sort(sequenceIDs);
  packID2SequenceIDDic.Set(row.SystemShopID, row.ID);
}

int UISpecialOfferData::GetSequenceIDByPackID(int systemShopID) const {
  return packID2SequenceIDDic.GetOr(systemShopID, -1);
}

bool UISpecialOfferData::CheckSomeOneIsSpecialOfferPack(int systemShopID) const {
  return packID2SequenceIDDic.Contains(systemShopID);
}

const std::string& UISpecialOfferData::GetFirstAppleShopID() {
  // A found product is kept, while a search that found nothing is repeated on the next call.
  if (!m_firstAppleShopID.empty()) return m_firstAppleShopID;
  for (const int id : sequenceIDs) {
    const UISystemShopTableData* row =
        UISystemShopControl::GetInstance().GetUISystemShopTableData(tableDatasDic.At(id).SystemShopID);
    if (row && !row->appleShopID.empty()) {
      m_firstAppleShopID = row->appleShopID;
      break;
    }
  }
  return m_firstAppleShopID;
}

}  // namespace fern
