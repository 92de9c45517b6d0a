#pragma once

#include <unordered_map>
#include <vector>

#include "base/object.h"
#include "core/change_user.h"

namespace fern {

// Groups of chains that the player discovers one after another, and how far each group has come.
class GroupRelation : public Object, public IServiceHandler {
 public:
  // The one that the table cache holds.
  static GroupRelation& Get();

  void CacheConfig();
  void ChangeUser() override { CacheConfig(); }

  // The chains whose turn it is to drop. Like the last, it is empty for a group that does not exist.
  std::vector<int> GetDropChainsInGroup(int groupID);
  bool IsAllAchieveInGroup(int groupID);
  std::vector<int> GetAllChainsInGroup(int groupID) const;

 private:
  struct Chain {
    int TableID = 0;
    int TableNumber = 0;  // its rank in the group
  };
  struct Group {
    // What drops while no chain is half discovered: the next new chain, or the best complete one.
    enum class SelectorType { Type1 = 1, Type2 };

    void Update();
    std::vector<int> CurrentChains() const;

    SelectorType Type = SelectorType::Type1;
    std::vector<Chain> chains;
    // Of which the player owns every member, some, and none.
    std::vector<Chain> allUnlockChains;
    std::vector<Chain> unlockingChains;
    std::vector<Chain> allLockChains;
    bool isInit = false;
  };

  static std::vector<int> IdsOf(const std::vector<Chain>& chains);
  // Brought up to date with the book; null when it does not exist.
  const Group* Progress(int groupID);

  std::unordered_map<int, Group> groups;
};

}  // namespace fern
