/*
 * Ticks several children in one go and counts their results afresh each time. TickChild sets a bit
 * in runningNode that outlasts the child's finish, until the next entry clears it, so OnExit can
 * reach every child that went on running.
 */
#include "ai/tree/parallel_nodes.h"

#include "ai/tree/behavior_tree_data.h"

namespace fern {
namespace {

// Child 32 shares a bit with child 0, so OnExit exits both when either ran on.
uint32_t BitOf(int child) { return 1u << (child & 31); }

}  // namespace

void NodeConcurrent::OnExit() {
  for (int index = 0; runningNode != 0 && index < ChildCount(); ++index) {
    if (runningNode & BitOf(index)) Child(index).Exit();
  }
}

NodeConcurrent::Tally NodeConcurrent::TickAll() {
  Tally tally;
  for (int index = 0; index < ChildCount(); ++index) TickChild(index, tally);
  return tally;
}

bool NodeConcurrent::TickUntil(ResultType wanted, Tally& tally) {
  for (int index = 0; index < ChildCount(); ++index) {
    if (TickChild(index, tally) == wanted) return true;
  }
  return false;
}

ResultType NodeConcurrent::TickChild(int index, Tally& tally) {
  tally.last = Child(index).Tick();
  switch (tally.last) {
    case ResultType::Fail: ++tally.failures; break;
    case ResultType::Success: ++tally.successes; break;
    case ResultType::Running: runningNode |= BitOf(index); break;
  }
  return tally.last;
}

ResultType NodeParallel::Execute() {
  Tally tally;
  if (ChildCount() == 0 || TickUntil(ResultType::Fail, tally)) return ResultType::Fail;
  // Success, Success, Running makes 2 of 3, so the node runs on, and the two that finished are
  // entered again next tick.
  return tally.successes == ChildCount() ? ResultType::Success : ResultType::Running;
}

ResultType NodeParallelSelect::Execute() {
  Tally tally;
  if (TickUntil(ResultType::Success, tally)) return ResultType::Success;
  return static_cast<int32_t>(runningNode) > 0 ? ResultType::Running : ResultType::Fail;
}

ResultType NodeParallelAll::Execute() {
  const Tally tally = TickAll();
  if (tally.successes == ChildCount()) return ResultType::Success;
  return tally.failures == ChildCount() ? ResultType::Fail : ResultType::Running;
}

ResultType NodeDecoratorInverter::Execute() {
  // Without children, last keeps its initial Fail, which turns into Success.
  const ResultType result = TickAll().last;
  return result == ResultType::Running ? result : SuccessIf(result == ResultType::Fail);
}

void NodeDecoratorRepeat::OnEnter() {
  NodeConcurrent::OnEnter();
  executeCount = 0;
}

ResultType NodeDecoratorRepeat::Execute() {
  ++executeCount;
  TickAll();
  const int repeatCount = Record().repeatTimes;
  // With a repeatTimes of 3 the ticks give Running, Running, Success; with -1 the node never
  // finishes by itself.
  return repeatCount == -1 || executeCount < repeatCount ? ResultType::Running : ResultType::Success;
}

}  // namespace fern
