#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "ai/tree/node_type.h"
#include "ai/tree/tree_parameter.h"
#include "base/object.h"

namespace fern {

enum class SUB_TREE_TYPE { NORMAL, CONFIG };
enum class NodeIfJudgeEnum { IF, ACTION };

// The names of comparisons that must all pass.
struct ConditionGroup {
  std::vector<std::string> parameterList;
};

// The role of one child of an if-judge node.
struct IfJudgeData {
  int nodeId = 0;
  NodeIfJudgeEnum ifJudegType = NodeIfJudgeEnum::IF;
  ResultType ifResult = ResultType::Fail;  // the verdict that selects this branch
};

// One node of a description.
struct NodeValue {
  std::string identificationName;  // the class that implements it
  std::string nodeName;            // how a tree editor shows it; the game does not read it
  int id = 0;
  NODE_TYPE NodeType = NODE_TYPE::SELECT;
  int priority = 1;  // its weight under a weighted parent
  std::vector<int> childNodeList;

  // A leaf's settings, or a condition's comparisons; the condition passes when any one group does.
  std::vector<NodeParameter> parameterList;
  std::vector<ConditionGroup> conditionGroupList;

  int repeatTimes = 0;  // -1 for ever
  std::vector<IfJudgeData> ifJudgeDataList;
  ResultType defaultResult = ResultType::Fail;

  // A sub-tree may insert another description, and is left out for owners that have none of a positive mask's bits.
  SUB_TREE_TYPE subTreeType = SUB_TREE_TYPE::NORMAL;
  std::string subTreeConfig;
  int64_t subTreeValue = -1;
};

// A tree as it was authored, shared by every instance that is built from it.
class BehaviorTreeData : public Object {
 public:
  // Throws ParseError for a malformed text, for two nodes of one id, and for a node that is its own descendant.
  static Ptr<BehaviorTreeData> FromJson(std::string_view json);
  std::string ToJson() const;

  // Null for an unknown id.
  const NodeValue* FindNode(int id) const;

  std::string fileName;
  int rootNodeId = -1;  // negative for an empty tree
  std::vector<NodeValue> nodeList;
  std::vector<NodeParameter> parameterList;

 private:
  std::unordered_map<int, size_t> nodeDic;
};

}  // namespace fern
