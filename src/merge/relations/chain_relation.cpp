/*
 * Builds, from table_merge, a list of member ids for each chain, sorted by ChainNumber, which the
 * lookups then read. CacheConfig has to run before them; until then every chain is unknown.
 */
#include "merge/relations/chain_relation.h"

#include <algorithm>

#include "base/errors.h"
#include "base/lists.h"
#include "config/caches/table_cache_proxy.h"
#include "config/table_row.h"
#include "core/game_constants.h"
#include "core/game_server.h"
#include "core/logger.h"

namespace fern {
namespace {

int ChainNumberOf(int tableId) { return TableRow("table_merge", tableId).Int("ChainNumber"); }

}  // namespace

const ChainRelation& ChainRelation::Get() { return *GameServer::GetInstance().tableCacheProxy->ChainRelation(); }

void ChainRelation::CacheConfig() {
  chains.Clear();
  for (const TableRow& row : TableRow::All("table_merge")) {
    try {
      const int id = row.Id();
      const int chainId = row.Int("ChainGroupID");
      // A negative group id marks a row that belongs to no chain.
      if (chainId < 0) continue;
      std::vector<int>& members = chains.GetOrAdd(chainId);
      // Keeps the list sorted while it grows: with numbers 1 and 3 present, a 2 goes between them,
      // and an equal number goes after those already there.
      members.insert(std::ranges::upper_bound(members, row.Int("ChainNumber"), {}, &ChainNumberOf), id);
    } catch (const ParseError&) {
      Logger::LogError(Logger::StrConcat("缓存链与mergeID时出现异常：mergeID：", row.IdText()));
    }
  }
  if (!GameConstants::DEBUG_MODEL) return;
  CheckOrder();
  CheckHasAllChainID();
}

int ChainRelation::GetMaxIDInChain(int chainID) const {
  // The count also guards against an empty list, which remains when a chain's only row fails on
  // ChainNumber after GetOrAdd has made the entry.
  return GetCountInChain(chainID) > 0 ? chains.At(chainID).back() : -1;
}

int ChainRelation::GetMinIDInChain(int chainID) const {
  return GetCountInChain(chainID) > 0 ? chains.At(chainID).front() : -1;
}

int ChainRelation::GetCountInChain(int chainID) const {
  const std::vector<int>* members = TryGetChain(chainID);
  return members ? Count(*members) : 0;
}

void ChainRelation::CheckOrder() const {
  for (const auto& [chainId, members] : chains) {
    for (int i = 0; i < Count(members); ++i) {
      // Numbers 1, 2, 4 log the third member, where 3 was expected.
      if (ChainNumberOf(members[i]) == i + 1) continue;
      Logger::LogError(Logger::StrConcat(
          "merge表中，ChainNumber填的不对（ChainNumber没有从1开始，或者不连续）！merge表中的ID：", members[i]));
    }
  }
}

void ChainRelation::CheckHasAllChainID() const {
  for (const TableRow& row : TableRow::All("table_encyclopaedia")) {
    if (!chains.Contains(row.Id()))
      Logger::LogError(Logger::StrConcat("图鉴表中的链在Merge表中不存在！链ID：", row.Id()));
  }
}

}  // namespace fern
