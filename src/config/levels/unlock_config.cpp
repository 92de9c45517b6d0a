/*
 * Reads each group's unlock and preview conditions from its table row and files them by group, by
 * condition kind and, for some kinds, by article id. The reverse maps let a caller find the groups
 * that a change concerns without scanning them all. GroupConfig must be complete first, since the
 * group ids and row ids come from it.
 */
#include "config/levels/unlock_config.h"

#include "base/format.h"
#include "base/numbers.h"
#include "config/levels/group_config.h"
#include "config/table_row.h"

namespace fern {

namespace {

constexpr int kUnlockColumns = 4;
constexpr int kPreviewColumns = 3;

// The kinds of condition whose number is an article id.
constexpr int kArticleKind = 4;
constexpr int kSecondArticleKind = 11;

}  // namespace

UnlockConfig::UnlockConfig(const GroupConfig& groups) {
  for (const int groupId : groups.allGroupIds) {
    if (const std::string& id = groups.GetTableId(groupId); !id.empty()) {
      const TableRow row(GroupConfig::kTable, id);
      ReadUnlocks(groupId, row);
      ReadPreviews(groupId, row);
    }
    // Takes in groups without a row as well as rows without a condition; a preview alone is enough
    // to keep a group out.
    if (!unlocks.Contains(groupId) && !previews.Contains(groupId)) unlockedGroups.Add(groupId);
  }
}

void UnlockConfig::ReadUnlocks(int groupId, const TableRow& row) {
  for (int i = 1; i <= kUnlockColumns; ++i) {
    const int kind = row.Int(Format("Unlock{0}", i), 0);
    // An empty column is skipped and doesn't end the list, so Unlock3 counts even if Unlock2 is
    // empty.
    if (kind < 1) continue;
    const float number = row.Float(Format("UnlockNum{0}", i), 0);
    unlocks.GetOrAdd(groupId).Set(kind, number);
    if (kind == kArticleKind || kind == kSecondArticleKind)
      articleUnlockGroups.GetOrAdd(ToInt(number)).push_back(groupId);
    condGroupMapUnlock.GetOrAdd(kind).Add(groupId);
  }
}

void UnlockConfig::ReadPreviews(int groupId, const TableRow& row) {
  for (int i = 1; i <= kPreviewColumns; ++i) {
    const int kind = row.Int(Format("Preview{0}", i), 0);
    if (kind < 1) continue;
    const int number = row.Int(Format("PreviewNum{0}", i));
    previews.GetOrAdd(groupId).Set(kind, number);
    if (kind == kArticleKind) articlePreviewGroups.GetOrAdd(number).Add(groupId);
    condGroupMapPreview.GetOrAdd(kind).Add(groupId);
  }
}

// A kind that no group uses gives an empty list.
std::vector<int> UnlockConfig::GetRelatedGroupId(int conditionKind) const {
  std::vector<int> related = condGroupMapPreview.GetOr(conditionKind).Items();
  for (const int groupId : condGroupMapUnlock.GetOr(conditionKind)) related.push_back(groupId);
  return related;
}

}  // namespace fern
