/*
 * Keeps the book's live entries by chain and moves them to and from the saved form.
 * BuildDataFromTable lays out empty entries from the config, and InitDataFromStorage then lays the
 * saved flags over them, so the two must run in that order. During play an entry goes from unowned
 * to owned in TryAddIllustration and from owned to opened in TryUnlockIllustration, and both send
 * messages when something changes. The counts are worked out from the flags on every call, so
 * there is no total to keep in step.
 */
#include "illustration/illustration_runtime_controller.h"

#include <algorithm>

#include "base/lists.h"
#include "config/table_row.h"
#include "core/game_server.h"
#include "core/logger.h"
#include "illustration/illustration_library.h"
#include "illustration/messages.h"
#include "map/map_transfer.h"
#include "merge/relations/chain_relation.h"
#include "persistence/player.h"

namespace fern {
namespace {

using Entries = IllustrationRuntimeController::Entries;

constexpr char kChainTable[] = "table_encyclopaedia";
constexpr int kAnyLevel = -1;

// A row without the column reads as 0, so its chain is not possessed.
bool HasPossessedInConfig(int chainId) { return TableRow(kChainTable, chainId).Int("PossessState", 0) == 1; }

int CountOf(const Entries& entries, bool (IllustrationDetail::*test)() const) {
  return static_cast<int>(std::ranges::count_if(entries, test));
}

}  // namespace

IllustrationRuntimeController& IllustrationRuntimeController::Get() {
  return GameServer::GetInstance().player->illustration->Controller;
}

void IllustrationRuntimeController::BuildDataFromTable() {
  details.Clear();
  for (const TableRow& row : TableRow::All(kChainTable)) {
    // Added before the members are looked up, so a chain without members is still in the book,
    // with an empty list. Find then succeeds for it, and the count methods return 0 without
    // logging an error.
    Entries& entries = details.GetOrAdd(row.Id());
    const std::vector<int>* members = ChainRelation::Get().TryGetChain(row.Id());
    if (!members) continue;
    for (const int tableId : *members) entries.emplace_back(tableId);
  }
}

void IllustrationRuntimeController::InitDataFromStorage(const IllustrationData& saved) {
  for (const auto& [chainId, savedEntries] : saved.Details) {
    Entries* entries = details.Find(chainId);
    if (!entries) continue;
    for (const Ptr<IllustrationDetail>& savedEntry : savedEntries) {
      // Matches by id and not by position: if a chain of 11, 12 becomes 11, 15, 12, the flags of
      // 12 move to index 2 and 15 starts unowned. A saved id that has left the chain is dropped.
      const auto entry = std::ranges::find(*entries, savedEntry->TableID, &IllustrationDetail::TableID);
      if (entry != entries->end()) *entry = *savedEntry;
    }
  }
}

void IllustrationRuntimeController::InitStorageFromData(IllustrationData& saved) {
  saved.Clear();
  for (auto& [chainId, entries] : details) {
    const bool isPossessed = HasPossessedInConfig(chainId);
    auto& savedEntries = saved.Details.GetOrAdd(chainId);
    for (IllustrationDetail& entry : entries) {
      // Changes the live entries as well as the saved ones, and sends no message. A chain
      // possessed by config therefore counts as opened from the first save on.
      if (isPossessed) entry.HasOwned = entry.HasTouched = true;
      // Saves a copy, so later changes to the live entry reach the storage only through another
      // call of this method.
      savedEntries.push_back(Make<IllustrationDetail>(entry));
    }
  }
}

void IllustrationRuntimeController::TryAddIllustration(int illustrationID, Vec3 addPos) {
  const TableRow member("table_merge", illustrationID);
  if (!member) return;
  const int chainId = member.Int("ChainGroupID", -1);
  // ChainNumber counts from 1 and entries from 0, so member 3 is at index 2. A missing number
  // gives -1, which FindEntry refuses.
  IllustrationDetail* entry = FindEntry(chainId, member.Int("ChainNumber", 0) - 1);
  if (!entry || entry->HasOwned) return;
  const int levelId = GameServer::GetInstance().mapProxy->LevelId();
  // A chain may be tied to one level; finds on other levels then leave the entry unowned. Without
  // a value, or with -1, any level will do.
  const int onlyOn = TableRow(kChainTable, chainId).Int("UnlockPosition", kAnyLevel);
  if (onlyOn != kAnyLevel && onlyOn != levelId) return;

  // Set before the messages go out, as IsOwnedWholeChain below reads this flag too.
  entry->HasOwned = true;
  Notify(MSG_ILLUSTRACTION_CAN_UNLOCK_COUNT_CHANGED);
  Notify(MSG_ILLUSTRACTION_OWNED, levelId, entry->TableID, chainId, addPos);
  // Owned entries have returned above, so this goes out with the find that completes the chain and
  // not with later copies of its members.
  if (IsOwnedWholeChain(chainId)) Notify(MSG_CHAIN_ACHIEVE, chainId);
}

bool IllustrationRuntimeController::TryUnlockIllustration(int chainId, int index) {
  IllustrationDetail* entry = FindEntry(chainId, index);
  if (!entry) {
    Logger::LogError(Logger::StrConcat("找不到图鉴 : ", chainId, "  ", index));
    return false;
  }
  if (!entry->HasOwned) return false;
  // exchange gives back the old flag, so the message goes out at the first opening only; opening
  // the entry again just returns true.
  if (!std::exchange(entry->HasTouched, true)) Notify(MSG_ILLUSTRACTION_CAN_UNLOCK_COUNT_CHANGED);
  return true;
}

bool IllustrationRuntimeController::IsOwnedIllustration(int chainId, int tableId) const {
  const Entries* entries = details.Find(chainId);
  if (!entries) return false;
  const auto entry = std::ranges::find(*entries, tableId, &IllustrationDetail::TableID);
  return entry != entries->end() && entry->HasOwned;
}

bool IllustrationRuntimeController::IsOwnedWholeChain(int chainId) const {
  const Entries* entries = details.Find(chainId);
  // True for a chain with an empty list as well, since all_of finds nothing to fail; false for a
  // chain that is not in the book.
  return entries && std::ranges::all_of(*entries, &IllustrationDetail::HasOwned);
}

bool IllustrationRuntimeController::IsChainLocked(int chainId) const {
  // The two counts split the owned entries into unopened and opened, so both being 0 means that
  // nothing is owned. An unknown chain counts as locked, after an error from each call.
  return GetCanUnlockCountInChain(chainId) == 0 && GetHasTouchedCountInChain(chainId) == 0;
}

int IllustrationRuntimeController::GetOwnedMaxLevelInChain(int chainId) const {
  const Entries* entries = details.Find(chainId);
  if (!entries) {
    Logger::LogError(Logger::StrConcat("GetOwnedMinLevelInChain，不存在该链：", chainId));
    return -1;
  }
  // Searches from the end, so gaps do not matter: with members 0, 1 and 3 of five owned, it
  // returns the id of member 3.
  const auto highest = std::ranges::find_if(entries->rbegin(), entries->rend(), &IllustrationDetail::HasOwned);
  return highest == entries->rend() ? -1 : highest->TableID;
}

int IllustrationRuntimeController::GetCanUnlockCountInChain(int chainId) const {
  if (const Entries* entries = details.Find(chainId)) return CountOf(*entries, &IllustrationDetail::CanUnlock);
  Logger::LogError(Logger::StrConcat("尝试获取链中可解锁数量时，不存在该链：", chainId));
  return 0;
}

int IllustrationRuntimeController::GetHasTouchedCountInChain(int chainId) const {
  if (const Entries* entries = details.Find(chainId)) return CountOf(*entries, &IllustrationDetail::IsUnlocked);
  Logger::LogError(Logger::StrConcat("尝试获取链中已解锁数量时，不存在该链：", chainId));
  return 0;
}

int IllustrationRuntimeController::GetAllCanUnlockCount() const {
  int count = 0;
  // Goes through the chains themselves, so a chain counts once here however many sub-tabs list it.
  for (const auto& [chainId, entries] : details) count += CountOf(entries, &IllustrationDetail::CanUnlock);
  return count;
}

int IllustrationRuntimeController::GetTouchedCount() const {
  int count = 0;
  for (const auto& [chainId, entries] : details) count += CountOf(entries, &IllustrationDetail::IsUnlocked);
  return count;
}

// Null for an unknown chain or an index out of range. The pointer leads into the live vector, so
// it must not be kept past BuildDataFromTable, which clears the lists.
IllustrationDetail* IllustrationRuntimeController::FindEntry(int chainId, int index) {
  Entries* entries = details.Find(chainId);
  return entries && index >= 0 && index < Count(*entries) ? &(*entries)[index] : nullptr;
}

}  // namespace fern
