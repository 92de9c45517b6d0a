/*
 * Holds the pack groups and answers which of them apply to the current layer and map. Init turns
 * each table row into a group, and Add files it under every layer it serves. SetUserRank then
 * picks the layer's groups and gathers their packs into two union lists, one normal and one for
 * replacements. The lookups by map and by trigger pack walk only the current layer's groups, so
 * they find nothing until a layer is set.
 */
#include "packs/ui_permanent_three_packs_data.h"

#include <algorithm>
#include <string>

#include "base/parse.h"
#include "config/table_row.h"

namespace fern {
namespace {

bool Has(const std::vector<int>& list, int id) { return std::ranges::find(list, id) != list.end(); }

// A list split by commas, or a single number; what does not read as a number is left out.
std::vector<int> IdList(const TableRow& row, std::string_view column) {
  const std::string text = row.Text(column);
  std::vector<int> ids;
  // For example, "12,x,14" gives 12 and 14, and "12" goes through the other branch.
  if (text.find(UIPermanentThreePacksData::SplitChar) != std::string::npos) {
    for (const std::string& piece : row.Texts(column, UIPermanentThreePacksData::SplitChar))
      if (const std::optional<int> id = TryParseInt(piece)) ids.push_back(*id);
  } else if (const std::optional<int> id = TryParseInt(text)) {
    ids.push_back(*id);
  }
  return ids;
}

}  // namespace

void UIPermanentThreePacksData::Init() {
  if (m_alreadyInit) return;
  for (const TableRow& row : TableRow::All(TableName)) {
    UIPermanentThreePacksTableData group;
    group.giftPackGroupID = row.Id();
    group.rankIDs = IdList(row, "AdvertisementIDs");
    group.mainIcon = row.Int("MainIcon", 0);
    group.showLevelIDs = IdList(row, "LevelIDs");
    group.giftPackIDs = IdList(row, "GiftIDs");
    // With GiftIDs 1,2,3, OffShelf 2 and PutShelf 9 the replacement set becomes 1,3,9: the new
    // pack goes to the end, not into the gap. An OffShelf that is not in the list removes nothing.
    group.replaceGiftPackIDs = group.giftPackIDs;
    const int offShelf = row.Int("OffShelf", 0);
    if (const auto at = std::ranges::find(group.replaceGiftPackIDs, offShelf); at != group.replaceGiftPackIDs.end())
      group.replaceGiftPackIDs.erase(at);
    group.replaceGiftPackIDs.push_back(row.Int("PutShelf", 0));
    group.triggerReplaceAction_PackIDs = IdList(row, "ProduceIDS");
    group.replaceCD = row.Int("CD", 0);
    Add(group);
  }
  m_alreadyInit = true;
}

void UIPermanentThreePacksData::Add(const UIPermanentThreePacksTableData& row) {
  m_tableDatas.Set(row.giftPackGroupID, row);
  for (const int rank : row.rankIDs) {
    std::vector<int>& groups = m_rankID2GroupIDs.GetOrAdd(rank);
    // Keeps a group that is added twice, or that names a layer twice, from being listed twice;
    // CheckGroupIDsChanged relies on this.
    if (!Has(groups, row.giftPackGroupID)) groups.push_back(row.giftPackGroupID);
  }
}

// The union lists keep what an earlier layer of this run put there.
void UIPermanentThreePacksData::SetUserRank(int userRankID) {
  UserRankID = userRankID;
  if (userRankID < 0) {
    GiftPackGroupIDs_CurrentUserRank.clear();
    allGiftPackIDs.clear();
    allReplaceGiftPackIDs.clear();
    return;
  }
  GiftPackGroupIDs_CurrentUserRank = GetGiftPackGroupIDs(userRankID);
  for (const int id : GiftPackGroupIDs_CurrentUserRank)
    if (const UIPermanentThreePacksTableData* group = m_tableDatas.Find(id))
      for (const int pack : group->giftPackIDs)
        if (!Has(allGiftPackIDs, pack)) allGiftPackIDs.push_back(pack);
  for (const int id : GiftPackGroupIDs_CurrentUserRank)
    if (const UIPermanentThreePacksTableData* group = m_tableDatas.Find(id))
      for (const int pack : group->replaceGiftPackIDs)
        if (!Has(allReplaceGiftPackIDs, pack)) allReplaceGiftPackIDs.push_back(pack);
}

std::vector<int> UIPermanentThreePacksData::GetGiftPackGroupIDs(int userRankID) const {
  return m_rankID2GroupIDs.GetOr(userRankID);
}

// Looks in both union lists, so the answer does not depend on whether a replacement is running.
bool UIPermanentThreePacksData::CheckContainsGiftPackID(int giftPackID) const {
  return Has(allGiftPackIDs, giftPackID) || Has(allReplaceGiftPackIDs, giftPackID);
}

bool UIPermanentThreePacksData::ChechShowEntryButton(int levelID) const { return GetTableData_byLevelID(levelID); }

// When several groups share a map, the first in table order wins. The pointer leads into
// m_tableDatas, so the caller does not own it.
const UIPermanentThreePacksTableData* UIPermanentThreePacksData::GetTableData_byLevelID(int levelID) const {
  for (const int id : GiftPackGroupIDs_CurrentUserRank)
    if (const UIPermanentThreePacksTableData* group = m_tableDatas.Find(id); group && Has(group->showLevelIDs, levelID))
      return group;
  return nullptr;
}

bool UIPermanentThreePacksData::CheckIsPackID_Of_TriggerReplaceAction(int packID) const {
  for (const int id : GiftPackGroupIDs_CurrentUserRank)
    if (const UIPermanentThreePacksTableData* group = m_tableDatas.Find(id);
        group && Has(group->triggerReplaceAction_PackIDs, packID))
      return true;
  return false;
}

// The first group found decides alone: with groups 4 and 7, the length of 4 is returned.
int UIPermanentThreePacksData::GetReplaceCD(int userRank) const {
  const std::vector<int> groups = userRank == -1 ? GiftPackGroupIDs_CurrentUserRank : GetGiftPackGroupIDs(userRank);
  for (const int id : groups)
    if (const UIPermanentThreePacksTableData* group = m_tableDatas.Find(id)) return group->replaceCD;
  return -1;
}

bool UIPermanentThreePacksData::CheckGroupIDsChanged(int userRank, int userRank_1) const {
  const std::vector<int> first = GetGiftPackGroupIDs(userRank);
  const std::vector<int> second = GetGiftPackGroupIDs(userRank_1);
  if (first.size() != second.size()) return true;
  // Neither list holds duplicates, so equal sizes plus every id of the first found in the second
  // means the same set. Order does not count: 1,2 against 2,1 is unchanged, 1,2 against 1,3 is
  // changed.
  return std::ranges::any_of(first, [&](int id) { return !Has(second, id); });
}

}  // namespace fern
