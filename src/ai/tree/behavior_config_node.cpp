/*
 * Keeps one table from node class names to functions that create those nodes, filled while the
 * single registry is built. BTConcrete::AnalysisNode asks GetNode for a node by the name in a
 * record and then attaches it to the tree itself. An unknown name gives null, on which the builder
 * leaves out that node and everything below it.
 */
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
  Config<NodeSelect>("选择节点");
  Config<NodeSequence>("顺序节点");
  Config<NodeRandomSelect>("随机选择节点");
  Config<NodeRandomSequence>("随机顺序节点");
  Config<NodeRandomPriority>("随机权重节点");
  Config<NodeParallel>("并行节点");
  Config<NodeParallelSelect>("并行选择节点");
  Config<NodeParallelAll>("并行执行所有节点");
  Config<NodeIfJudgeParallel>("IF 判断并行节点");
  Config<NodeIfJudgeSequence>("IF 判断顺序节点");
  Config<NodeDecoratorInverter>("修饰节点_取反");
  Config<NodeDecoratorRepeat>("修饰节点_重复");
  Config<NodeDecoratorReturnFail>("修饰_返回Fail");
  Config<NodeDecoratorReturnSuccess>("修饰_返回Success");
  Config<NodeDecoratorUntilFail>("修饰_直到Fail");
  Config<NodeDecoratorUntilSuccess>("修饰_直到Success");
  Config<NodeSubTree>("子树");
  Config<NodeConditionCustom>("Merge/通用条件节点");
  // Takes *this because calling Instance() in here would re-enter the initialization of its own
  // static, which is undefined.
  RegisterTreeLeaves(*this);
}

Ptr<NodeBase> BehaviorConfigNode::GetNode(std::string_view identificationName) const {
  if (const Entry* entry = nodeDic.Find(identificationName)) return entry->make();
  platform::Log::Error(Format("There is no tree node named '{0}'", identificationName));
  return nullptr;
}

// The view points into the table's entry, so a later Config of the same node can invalidate it.
std::string_view BehaviorConfigNode::Label(std::string_view identificationName) const {
  const Entry* entry = nodeDic.Find(identificationName);
  return entry ? std::string_view(entry->label) : std::string_view();
}

}  // namespace fern
