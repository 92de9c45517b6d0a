#pragma once

#include <string>
#include <string_view>
#include <typeinfo>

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
    (nodeDic.Set(TypeName(typeid(Nodes)), []() -> Ptr<NodeBase> { return Make<Nodes>(); }), ...);
  }

  bool Knows(std::string_view identificationName) const { return nodeDic.Contains(identificationName); }
  // Logs an unknown name and gives nothing.
  Ptr<NodeBase> GetNode(std::string_view identificationName) const;

 private:
  BehaviorConfigNode();

  OrderedMap<std::string, Ptr<NodeBase> (*)()> nodeDic;
};

}  // namespace fern
