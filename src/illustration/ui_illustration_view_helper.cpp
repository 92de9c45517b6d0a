/*
 * Decides which sub-tabs are open, how many of their chains show, and where entries wait to be
 * opened. It joins two sources and stores nothing: SubtabRelation says which chains a tab lists,
 * and the signed-in player's controller says what is owned. The rules for opening and showing
 * depend on the sub-tab's type in the group table.
 */
#include "illustration/ui_illustration_view_helper.h"

#include <algorithm>

#include "config/table_row.h"
#include "illustration/illustration_runtime_controller.h"
#include "illustration/subtab_relation.h"

namespace fern {
namespace {

enum class SubtabType { Normal = 1, Hero, Activity };

SubtabType TypeOf(int subtabId) { return TableRow("table_encyclopaedia_group", subtabId).Enum<SubtabType>("Type"); }

bool IsOwned(int chainId) { return IllustrationRuntimeController::Get().IsOwnedChain(chainId); }

int CanUnlockCountIn(const std::vector<int>& chainIds) {
  int count = 0;
  for (const int chainId : chainIds) count += IllustrationRuntimeController::Get().GetCanUnlockCountInChain(chainId);
  return count;
}

// Stricter than IsSubtabUnlock for the Hero type: one owned member of the key chain opens the
// sub-tab, but the other chains stay out until the whole key chain is owned.
bool ShowsAllChains(int subtabId) {
  switch (TypeOf(subtabId)) {
    case SubtabType::Hero:
      return IllustrationRuntimeController::Get().IsOwnedWholeChain(SubtabRelation::GetKeyChain(subtabId));
    case SubtabType::Activity: return IsOwned(SubtabRelation::GetKeyChain(subtabId));
    default: return true;
  }
}

}  // namespace

bool UIIllustrationViewHelper::IsSubtabUnlock(int levelId, int tabId, int subtabId) {
  switch (TypeOf(subtabId)) {
    case SubtabType::Normal:
      // One owned member in any listed chain is enough; a sub-tab that lists no chains stays
      // locked.
      return std::ranges::any_of(SubtabRelation::Get().GetChainsInSubtab(levelId, tabId, subtabId), &IsOwned);
    case SubtabType::Hero: return IsOwned(SubtabRelation::GetKeyChain(subtabId));
    // Open from the start; until a member of the key chain is owned, ShowsAllChains holds it to
    // the first chain.
    case SubtabType::Activity: return true;
  }
  // Reached when the table holds a type outside the enum; such a sub-tab stays locked.
  return false;
}

SubtabShowChainType UIIllustrationViewHelper::GetSubtabShowChainType(int subtabId) {
  return ShowsAllChains(subtabId) ? SubtabShowChainType::All : SubtabShowChainType::OnlyFirst;
}

bool UIIllustrationViewHelper::HasCanUnlockInSubtab(int levelId, int tabId, int subtabId) {
  return CanUnlockCountIn(SubtabRelation::Get().GetChainsInSubtab(levelId, tabId, subtabId)) > 0;
}

bool UIIllustrationViewHelper::HasCanUnlockInTab(int levelId, int tabId) {
  return CanUnlockCountIn(SubtabRelation::Get().GetChainsInTab(levelId, tabId)) > 0;
}

int UIIllustrationViewHelper::GetCanUnlockCount(int levelId) {
  const SubtabRelation& subtabs = SubtabRelation::Get();
  // Asked first because GetTabsInLevel would log an error for a level without a book.
  if (!subtabs.HasLevelID(levelId)) return 0;
  int count = 0;
  for (const int tabId : subtabs.GetTabsInLevel(levelId))
    count += CanUnlockCountIn(subtabs.GetChainsInTab(levelId, tabId));
  return count;
}

}  // namespace fern
