/*
 * Decides when an owned chain, an achieved chain group or the level reached turns an article into
 * another. Each test makes sure of a row before reading it.
 */
#include "merge/substitution/substitute_rules.h"

#include "core/game_server.h"
#include "core/score/score_system_control.h"
#include "illustration/illustration_runtime_controller.h"
#include "merge/relations/group_relation.h"
#include "persistence/player.h"

namespace fern {

bool SubstituteByChain::ShouldSubstitute() const {
  if (!HasTableData()) return false;
  const int chain = GetTableData().Int("ChainGroupID", -1);
  // Both the default of -1 and an id of 0 stop here, before the book is asked.
  return chain > 0 && IllustrationRuntimeController::Get().IsOwnedWholeChain(chain);
}

bool SubstituteByChainGroup::ShouldSubstitute() const {
  if (!HasTableData()) return false;
  const int group = GetTableData().Int("MergeGroupNum", -1);
  return group > 0 && GroupRelation::Get().IsAllAchieveInGroup(group);
}

bool SubstituteByHomeLevel::ShouldSubstitute() const {
  if (!HasTableData() || GetTargetID() < 0) return false;
  const int level = HeroicInstanceLevelOr(0);
  return level >= GetTableData().Int("LvMin", 0);
}

}  // namespace fern
