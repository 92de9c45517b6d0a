#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "ai/tree/ordered_nodes.h"
#include "base/ordered_map.h"

namespace fern {

// A sub-tree whose description is chosen each time it starts. It keeps the trees that it built most recently.
class NodeSubTreeDynamicBase : public NodeSubTree {
 protected:
  // Calls SetSubTreeConfig with its choice.
  virtual void CalculateNewSubTree() = 0;
  virtual int64_t AIFunction() const = 0;

  // An empty name keeps the present choice.
  void SetSubTreeConfig(std::string_view name);
  // Choosing may read anything, and changes the children.
  bool Quiet() const final { return false; }

 private:
  void OnEnter() final;
  void ReloadConfig();
  Ptr<NodeBase> GetDynamicTree(const std::string& name);

  std::string subTreeConfig;
  bool needLoadConfig = false;
  OrderedMap<std::string, Ptr<NodeBase>> dataDic;  // oldest first
};

}  // namespace fern
