/*
 * Collects tree descriptions by file name and refuses one that would insert itself, directly or
 * through others. A description is stored first and searched afterwards, and one that fails gives
 * its place back to what stood there before.
 */
#include "ai/tree/behavior_data.h"

#include "ai/tree/behavior_tree_data.h"
#include "base/errors.h"
#include "base/format.h"
#include "base/lists.h"
#include "config/binary/analysis_bin.h"

namespace fern {

void BehaviorData::LoadData(std::string_view bytes) {
  AnalysisBin::AnalysisData(bytes, {this, &BehaviorData::Analysis});
}

void BehaviorData::Analysis(std::string_view json) {
  const Ptr<BehaviorTreeData> tree = BehaviorTreeData::FromJson(json);
  const Ptr<BehaviorTreeData> replaced = trees.GetOr(tree->fileName);
  trees.Set(tree->fileName, tree);
  std::vector<std::string> seen;
  // With A inserting B already stored, adding a B that inserts A walks from B to A, meets B again
  // and throws. A alone passed, as a name not yet stored ends the search.
  if (Reaches(tree->fileName, tree->fileName, seen)) {
    if (replaced) {
      trees.Set(tree->fileName, replaced);
    } else {
      trees.Remove(tree->fileName);
    }
    throw ParseError(Format("The behaviour tree '{0}' inserts itself", tree->fileName));
  }
}

// Any new loop of inserted trees runs through the tree that was added last, so it is enough to look from there.
bool BehaviorData::Reaches(const std::string& from, const std::string& wanted, std::vector<std::string>& seen) const {
  const Ptr<BehaviorTreeData> tree = trees.GetOr(from);
  if (!tree || Contains(seen, from)) return false;
  seen.push_back(from);
  for (const NodeValue& node : tree->nodeList) {
    // The same two tests make AnalysisNode insert a description. The function mask is ignored
    // here, so a loop counts for every owner.
    if (node.NodeType != NODE_TYPE::SUB_TREE || node.subTreeType != SUB_TREE_TYPE::CONFIG) continue;
    if (node.subTreeConfig == wanted || Reaches(node.subTreeConfig, wanted, seen)) return true;
  }
  return false;
}

}  // namespace fern
