/*
 * Turns JSON text into a checked BehaviorTreeData and back. FromJson parses, tests the number
 * ranges, fills the fields, and only then derives the parameter keys and the id index, neither of
 * which is written to JSON. Last it follows the children from the root in search of a loop, for
 * which the index must be complete.
 */
#include "ai/tree/behavior_tree_data.h"

#include <algorithm>
#include <string_view>

#include <nlohmann/json.hpp>

#include "base/errors.h"
#include "base/format.h"

namespace fern {

// A field that the text lacks takes its value from a default-constructed struct, so an absent
// subTreeValue is -1. A new field must be listed here to be read or written.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(NodeParameter, parameterType, parameterName, intValue, longValue,
                                                floatValue, boolValue, stringValue, compare)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(ConditionGroup, parameterList)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(IfJudgeData, nodeId, ifJudegType, ifResult)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(NodeValue, identificationName, nodeName, id, NodeType, priority,
                                                childNodeList, parameterList, conditionGroupList, repeatTimes,
                                                ifJudgeDataList, defaultResult, subTreeType, subTreeConfig,
                                                subTreeValue)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(BehaviorTreeData, fileName, rootNodeId, nodeList, parameterList)

namespace {

// A number that its field cannot hold marks a damaged tree, as converting it would be undefined. Every number is an
// int but the float and the long parameters.
void RefuseNumbersOutOfRange(const nlohmann::json& value, std::string_view key) {
  if (value.is_structured()) {
    // An array's elements carry the array's own key: in a childNodeList of [1, 3e9] the second is
    // refused under that name, being above 2^31 = 2147483648.
    for (const auto& [name, item] : value.items()) RefuseNumbersOutOfRange(item, value.is_object() ? name : key);
    return;
  }
  if (!value.is_number_float() || key == "floatValue") return;
  const double limit = key == "longValue" ? 0x1p63 : 0x1p31;
  const double number = value.get<double>();
  // 2^31 itself is refused while -2^31 passes, as in the range of an int; the negated test would
  // refuse NaN as well.
  if (!(number >= -limit && number < limit)) throw ParseError(Format("the {0} {1} is out of range", key, number));
}

void ResolveNames(std::vector<NodeParameter>& parameters) {
  for (NodeParameter& parameter : parameters) parameter.key = ParameterKey(parameter.parameterName);
}

// Whether a node stands among its own descendants; `path` holds the nodes from the root down to this one.
bool LoopsBack(const BehaviorTreeData& tree, int id, std::vector<int>& path) {
  const NodeValue* node = tree.FindNode(id);
  if (!node) return false;
  // Only the current path counts, so a node shared by two parents is no loop.
  if (std::ranges::find(path, id) != path.end()) return true;
  path.push_back(id);
  for (const int child : node->childNodeList) {
    if (LoopsBack(tree, child, path)) return true;
  }
  path.pop_back();
  return false;
}

}  // namespace

Ptr<BehaviorTreeData> BehaviorTreeData::FromJson(std::string_view json) {
  const Ptr<BehaviorTreeData> tree = Make<BehaviorTreeData>();
  try {
    const nlohmann::json parsed = nlohmann::json::parse(json);
    RefuseNumbersOutOfRange(parsed, "");
    parsed.get_to(*tree);
  } catch (const nlohmann::json::exception& error) {
    throw ParseError(Format("A behaviour tree is malformed: {0}", error.what()));
  }

  ResolveNames(tree->parameterList);
  for (size_t i = 0; i < tree->nodeList.size(); ++i) {
    NodeValue& node = tree->nodeList[i];
    ResolveNames(node.parameterList);
    // The index stores positions, so nodeList must keep its order from here on.
    if (!tree->nodeDic.emplace(node.id, i).second) {
      throw ParseError(Format("The behaviour tree '{0}' has two nodes with the id {1}", tree->fileName, node.id));
    }
  }
  std::vector<int> path;
  if (tree->rootNodeId >= 0 && LoopsBack(*tree, tree->rootNodeId, path)) {
    // For 1 -> 2 -> 1 the path stops at [1, 2], so the message names 2, the node whose child
    // closes the loop.
    throw ParseError(Format("The behaviour tree '{0}' holds node {1} inside itself", tree->fileName, path.back()));
  }
  return tree;
}

std::string BehaviorTreeData::ToJson() const { return nlohmann::json(*this).dump(); }

// The pointer holds as long as the tree lives and nodeList is not altered.
const NodeValue* BehaviorTreeData::FindNode(int id) const {
  const auto found = nodeDic.find(id);
  return found == nodeDic.end() ? nullptr : &nodeList[found->second];
}

}  // namespace fern
