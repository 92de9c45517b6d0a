#pragma once

#include <map>
#include <vector>

#include "base/object.h"

namespace fern {

// How the book is arranged on each map: tabs, their sub-tabs, and the chains that those list.
class SubtabRelation : public Object {
 public:
  // The one that the table cache holds.
  static const SubtabRelation& Get();

  void CacheConfig();

  // A level without a book logs an error and has none of these. Tabs and sub-tabs come in the order of their ids.
  bool HasLevelID(int levelId) const { return levelDatas.contains(levelId); }
  std::vector<int> GetTabsInLevel(int levelId) const;
  std::vector<int> GetSubtabs(int levelId, int tabId) const;
  std::vector<int> GetChainsInSubtab(int levelId, int tabId, int subtabId) const;
  // A chain that two sub-tabs list stands twice.
  std::vector<int> GetChainsInTab(int levelId, int tabId) const;
  // The first chain of a sub-tab, which may have to be discovered before the others show.
  static int GetKeyChain(int subtabId);

 private:
  using Subtabs = std::map<int, std::vector<int>>;
  using Tabs = std::map<int, Subtabs>;

  const Tabs* FindLevel(int levelId) const;

  std::map<int, Tabs> levelDatas;
};

}  // namespace fern
