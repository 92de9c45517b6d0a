#pragma once

#include <string>
#include <string_view>
#include <typeinfo>
#include <utility>

#include "ai/tree/node_base.h"
#include "base/ordered_map.h"

namespace fern {

// Makes tree nodes by the name of their class. Each folder lists its leaves in one function, which
// app/tree_leaves.cpp calls:  registry.Config<CSActionIdle, CSActionMove>();
class BehaviorConfigNode {
 public:
  static BehaviorConfigNode& Instance();

  template <class... Nodes>
  void Config() {
    (nodeDic.Set(TypeName(typeid(Nodes)), {[]() -> Ptr<NodeBase> { return Make<Nodes>(); }}), ...);
  }
  // With the name under which a tree editor lists the node, a menu path such as "Merge/怪物/偷窃". A node made
  // again keeps the later name.
  template <class Node>
  void Config(std::string label) {
    nodeDic.Set(TypeName(typeid(Node)), {[]() -> Ptr<NodeBase> { return Make<Node>(); }, std::move(label)});
  }

  bool Knows(std::string_view identificationName) const { return nodeDic.Contains(identificationName); }
  // Logs an unknown name and gives nothing.
  Ptr<NodeBase> GetNode(std::string_view identificationName) const;
  // The editor's name of the node; empty for one that has none.
  std::string_view Label(std::string_view identificationName) const;

 private:
  struct Entry {
    Ptr<NodeBase> (*make)() = nullptr;
    std::string label;
  };

  BehaviorConfigNode();

  OrderedMap<std::string, Entry> nodeDic;
};

}  // namespace fern
