/*
 * Takes each node from entry through execution to exit, and hands an exit down to the child that
 * was left running.
 */
#include "ai/tree/node_base.h"

#include <utility>

#include "ai/tree/bt_concrete.h"

namespace fern {

void NodeBase::Attach(BTConcrete& owner, const NodeValue& description) {
  tree = &owner;
  record = &description;
  // Asked here because a base constructor could not reach the derived override.
  quiet = Quiet();
  resumes = dynamic_cast<const NodeComposite*>(this) != nullptr;
}

ResultType NodeBase::Tick() {
  if (!quiet || (resumes && nodeStatus != NODE_STATUS::READY)) tree->Stir();
  if (nodeStatus == NODE_STATUS::READY) {
    nodeStatus = NODE_STATUS::RUNNING;
    OnEnter();
  }
  const ResultType result = Execute();
  if (result != ResultType::Running) Exit();
  return result;
}

void NodeBase::Exit() {
  nodeStatus = NODE_STATUS::READY;
  OnExit();
}

void NodeResuming::OnExit() {
  // The index is cleared before the child exits, so a second exit finds nothing to pass on.
  if (lastRunningNode != kNoChild) Child(std::exchange(lastRunningNode, kNoChild)).Exit();
}

ResultType NodeResuming::TickChild(int index) {
  const ResultType result = Child(index).Tick();
  if (result == ResultType::Running) lastRunningNode = index;
  return result;
}

}  // namespace fern
