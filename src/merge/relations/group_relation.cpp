/*
 * Groups the encyclopaedia's chains by MergeGroupID and picks those that a group may currently
 * drop. CacheConfig fills the groups; the player's progress is sorted into locked, unlocking and
 * finished chains only when a group is asked about, and is brought up to date on each such call.
 */
#include "merge/relations/group_relation.h"

#include <algorithm>

#include "base/errors.h"
#include "base/lists.h"
#include "config/caches/table_cache_proxy.h"
#include "config/table_row.h"
#include "core/game_server.h"
#include "core/logger.h"
#include "illustration/illustration_runtime_controller.h"

namespace fern {

GroupRelation& GroupRelation::Get() { return *GameServer::GetInstance().tableCacheProxy->GroupRelation(); }

void GroupRelation::CacheConfig() {
  groups.clear();
  for (const TableRow& row : TableRow::All("table_encyclopaedia")) {
    try {
      const int groupId = row.Int("MergeGroupID");
      if (groupId < 1) continue;
      // Everything is parsed before the group is touched, so a malformed row leaves no half-made
      // group behind.
      const Chain chain = {row.Id(), row.Int("MergeGroupNum")};
      const auto selector = row.Enum<Group::SelectorType>("Filtrate");
      const auto [entry, isNew] = groups.try_emplace(groupId);
      // The first row of a group decides its selector; those of later rows are parsed but not
      // used.
      if (isNew) entry->second.Type = selector;
      entry->second.chains.push_back(chain);
    } catch (const ParseError&) {
      Logger::LogError(Logger::StrConcat("解析组与链时出现异常：chainID：", row.IdText()));
    }
  }
}

std::vector<int> GroupRelation::GetDropChainsInGroup(int groupID) {
  const Group* group = Progress(groupID);
  return group ? group->CurrentChains() : std::vector<int>();
}

bool GroupRelation::IsAllAchieveInGroup(int groupID) {
  const Group* group = Progress(groupID);
  return group && group->allUnlockChains.size() == group->chains.size();
}

std::vector<int> GroupRelation::GetAllChainsInGroup(int groupID) const {
  const auto found = groups.find(groupID);
  // The ids are in table order until Update first sorts the group's chains, and in rank order
  // afterwards.
  return found == groups.end() ? std::vector<int>() : IdsOf(found->second.chains);
}

std::vector<int> GroupRelation::IdsOf(const std::vector<Chain>& chains) {
  std::vector<int> ids;
  for (const Chain& chain : chains) ids.push_back(chain.TableID);
  return ids;
}

const GroupRelation::Group* GroupRelation::Progress(int groupID) {
  const auto found = groups.find(groupID);
  if (found == groups.end()) return nullptr;
  found->second.Update();
  return &found->second;
}

void GroupRelation::Group::Update() {
  using Book = IllustrationRuntimeController;
  const Book& book = Book::Get();
  // Only the first call sorts and divides the chains; later calls just move those that have
  // advanced.
  if (!std::exchange(isInit, true)) {
    std::ranges::sort(chains, {}, &Chain::TableNumber);
    for (const Chain& chain : chains) {
      if (book.IsOwnedWholeChain(chain.TableID)) {
        allUnlockChains.push_back(chain);
      } else {
        (book.IsOwnedChain(chain.TableID) ? unlockingChains : allLockChains).push_back(chain);
      }
    }
  }

  const auto promote = [&](std::vector<Chain>& from, std::vector<Chain>& to, bool (Book::*hasEarned)(int) const) {
    // Runs backwards, so that erasing an entry shifts only those already visited.
    for (int i = Count(from) - 1; i >= 0; --i) {
      if (!(book.*hasEarned)(from[i].TableID)) continue;
      to.push_back(from[i]);
      from.erase(from.begin() + i);
    }
  };
  // Locked chains go first, so one completed since the last call passes through both steps at
  // once.
  promote(allLockChains, unlockingChains, &Book::IsOwnedChain);
  promote(unlockingChains, allUnlockChains, &Book::IsOwnedWholeChain);
}

std::vector<int> GroupRelation::Group::CurrentChains() const {
  if (Type != SelectorType::Type1 && Type != SelectorType::Type2) return {};
  if (!unlockingChains.empty()) return IdsOf(unlockingChains);
  // Promotion appends out of rank order, hence the search for the highest. With rank 1 finished
  // and rank 2 locked, Type2 gives rank 1, while Type1 goes on to rank 2.
  if (Type == SelectorType::Type2 && !allUnlockChains.empty()) {
    return {std::ranges::max_element(allUnlockChains, {}, &Chain::TableNumber)->TableID};
  }
  // The locked chains are still in the order of their ranks.
  return {allLockChains.empty() ? chains.back().TableID : allLockChains.front().TableID};
}

}  // namespace fern
