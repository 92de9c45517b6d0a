#include "ai/tree/behavior_config_node.h"

#include "ai/tree/leaves.h"
#include "ai/tree/ordered_nodes.h"
#include "ai/tree/parallel_nodes.h"
#include "ai/tree/random_nodes.h"
#include "app/tree_leaves.h"
#include "base/format.h"
#include "platform/app/log.h"

namespace fern {

BehaviorConfigNode& BehaviorConfigNode::Instance() {
  static BehaviorConfigNode registry;
  return registry;
}

BehaviorConfigNode::BehaviorConfigNode() {
  Config<NodeSelect, NodeSequence, NodeSubTree, NodeIfJudgeParallel, NodeIfJudgeSequence>();
  Config<NodeRandomSelect, NodeRandomSequence, NodeRandomPriority>();
  Config<NodeParallel, NodeParallelSelect, NodeParallelAll>();
  Config<NodeDecoratorInverter, NodeDecoratorRepeat, NodeDecoratorReturnFail, NodeDecoratorReturnSuccess,
         NodeDecoratorUntilFail, NodeDecoratorUntilSuccess>();
  Config<NodeConditionCustom>();
  RegisterTreeLeaves(*this);
}

Ptr<NodeBase> BehaviorConfigNode::GetNode(std::string_view identificationName) const {
  if (const auto* make = nodeDic.Find(identificationName)) return (*make)();
  platform::Log::Error(Format("There is no tree node named '{0}'", identificationName));
  return nullptr;
}

}  // namespace fern
