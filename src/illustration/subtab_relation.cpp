/*
 * Turns the rows of the group table into a nested map from level to tab to sub-tab to chain ids,
 * and answers lookups from it. CacheConfig has to run before the lookups, which return copies.
 * GetKeyChain is apart from this: it reads the table directly and needs no cache.
 */
#include "illustration/subtab_relation.h"

#include "base/format.h"
#include "config/caches/table_cache_proxy.h"
#include "config/table_row.h"
#include "core/game_server.h"
#include "core/logger.h"

namespace fern {
namespace {

constexpr char kTable[] = "table_encyclopaedia_group";
constexpr int kChainSlots = 15;

template <class Value>
std::vector<int> KeysOf(const std::map<int, Value>& entries) {
  std::vector<int> keys;
  for (const auto& [key, value] : entries) keys.push_back(key);
  return keys;
}

}  // namespace

const SubtabRelation& SubtabRelation::Get() { return *GameServer::GetInstance().tableCacheProxy->SubtabRelation(); }

void SubtabRelation::CacheConfig() {
  // Without this a second call would append the same chains again.
  levelDatas.clear();
  for (const TableRow& row : TableRow::All(kTable)) {
    // The lookup itself creates the missing levels, so a row that names no chain still gives a
    // sub-tab, with an empty list.
    std::vector<int>& chainIds = levelDatas[row.Int("LevelID")][row.Int("Tab1_ID")][row.Id()];
    for (int slot = 1; slot <= kChainSlots; ++slot) {
      // Empty slots are skipped, not kept as gaps: 7, 0, 9 in the first three slots gives the list
      // 7, 9.
      if (const int chainId = row.Int(Format("AtlasID{0}", slot)); chainId > 0) chainIds.push_back(chainId);
    }
  }
}

std::vector<int> SubtabRelation::GetTabsInLevel(int levelId) const {
  const Tabs* tabs = FindLevel(levelId);
  return tabs ? KeysOf(*tabs) : std::vector<int>();
}

std::vector<int> SubtabRelation::GetSubtabs(int levelId, int tabId) const {
  const Tabs* tabs = FindLevel(levelId);
  // An unknown level gives an empty list, but at() throws for a tab that the level does not have.
  // The same holds for the tabs and sub-tabs in the two methods below.
  return tabs ? KeysOf(tabs->at(tabId)) : std::vector<int>();
}

std::vector<int> SubtabRelation::GetChainsInSubtab(int levelId, int tabId, int subtabId) const {
  const Tabs* tabs = FindLevel(levelId);
  return tabs ? tabs->at(tabId).at(subtabId) : std::vector<int>();
}

std::vector<int> SubtabRelation::GetChainsInTab(int levelId, int tabId) const {
  const Tabs* tabs = FindLevel(levelId);
  if (!tabs) return {};
  std::vector<int> all;
  for (const auto& [subtabId, chainIds] : tabs->at(tabId)) all.insert(all.end(), chainIds.begin(), chainIds.end());
  return all;
}

int SubtabRelation::GetKeyChain(int subtabId) {
  const int chainId = TableRow(kTable, subtabId).Int("AtlasID1");
  if (chainId < 0) Logger::LogError(Logger::StrConcat("图鉴中，二级页签无首ID：", subtabId));
  return chainId;
}

const SubtabRelation::Tabs* SubtabRelation::FindLevel(int levelId) const {
  if (const auto found = levelDatas.find(levelId); found != levelDatas.end()) return &found->second;
  Logger::LogError(Logger::StrConcat("图鉴中，无此关卡ID：", levelId));
  return nullptr;
}

}  // namespace fern
