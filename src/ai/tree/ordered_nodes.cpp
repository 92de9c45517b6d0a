/*
 * Runs children in order or by a judge's verdict; lastRunningNode carries a running child to the
 * next tick.
 */
#include "ai/tree/ordered_nodes.h"

#include <algorithm>
#include <utility>

#include "ai/tree/behavior_tree_data.h"

namespace fern {

ResultType NodeInOrder::Execute() {
  ResultType result = ResultType::Fail;
  // A select whose children gave Fail, Running starts its next tick at index 1.
  for (int index = std::max(std::exchange(lastRunningNode, kNoChild), 0); index < ChildCount(); ++index) {
    result = TickChild(index);
    if (result != goOn) break;
  }
  return result;
}

ResultType NodeSubTree::Execute() {
  lastRunningNode = kNoChild;
  return ChildCount() == 0 ? ResultType::Fail : TickChild(0);
}

ResultType NodeIfJudge::Execute() {
  if (ChildCount() == 0) return ResultType::Fail;
  const ResultType verdict = Child(0).Tick();
  if (verdict == ResultType::Running) return ResultType::Fail;

  const int branch = FindBranch(verdict);
  if (branch == kNoChild) return Record().defaultResult;
  // If branch 2 was running and the verdict now picks 1, branch 2 exits before 1 is entered.
  if (branch != lastRunningNode) NodeResuming::OnExit();
  return TickChild(branch);
}

int NodeIfJudge::FindBranch(ResultType verdict) const {
  // Children are the outer loop, so the lowest matching child wins, whatever the order of the
  // roles.
  for (int index = 0; index < ChildCount(); ++index) {
    for (const IfJudgeData& role : Record().ifJudgeDataList) {
      const bool selected = role.ifJudegType == NodeIfJudgeEnum::ACTION && role.ifResult == verdict;
      if (selected && role.nodeId == Child(index).Record().id) return index;
    }
  }
  return kNoChild;
}

// A resumed branch is only executed here; it is exited together with this node.
ResultType NodeIfJudgeSequence::Execute() {
  // Bypassing the branch's Tick loses no Stir, as this resumed composite has already called it.
  return lastRunningNode == kNoChild ? NodeIfJudge::Execute() : Child(lastRunningNode).Execute();
}

}  // namespace fern
