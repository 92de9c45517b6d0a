/*
 * Swaps in the chosen sub-tree on entry only. NodeBase::Tick calls OnEnter just for a ready node,
 * so a running child is not replaced midway.
 */
#include "ai/tree/dynamic_sub_tree.h"

#include <utility>

#include "ai/tree/bt_concrete.h"

namespace fern {
namespace {

constexpr int kMostKept = 30;

}  // namespace

void NodeSubTreeDynamicBase::SetSubTreeConfig(std::string_view name) {
  if (name.empty()) return;
  // A node without children asks for a load even under an unchanged name; the flag then waits for
  // the next entry.
  needLoadConfig |= name != subTreeConfig || ChildCount() == 0;
  subTreeConfig = name;
}

void NodeSubTreeDynamicBase::OnEnter() {
  CalculateNewSubTree();
  if (std::exchange(needLoadConfig, false)) ReloadConfig();
}

void NodeSubTreeDynamicBase::ReloadConfig() {
  ClearChild();
  if (const Ptr<NodeBase> root = GetDynamicTree(subTreeConfig)) AddNode(root);
}

Ptr<NodeBase> NodeSubTreeDynamicBase::GetDynamicTree(const std::string& name) {
  if (const Ptr<NodeBase>* kept = dataDic.Find(name)) return *kept;
  if (dataDic.Count() == kMostKept) dataDic.Remove(dataDic.begin()->first);
  return dataDic.Add(name, Tree().AnalysisTree(name, AIFunction()));
}

}  // namespace fern
