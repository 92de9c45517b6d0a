#pragma once

#include <cstdint>

#include "ai/tree/dynamic_sub_tree.h"

// The sub-trees of the decoration characters that are chosen afresh each time they start.
namespace fern {

class BehaviorConfigNode;

// A decoration character's stroll, as the decoration schedule stands.
class NodeSubDynamicStroll final : public NodeSubTreeDynamicBase {
  void CalculateNewSubTree() override;
  int64_t AIFunction() const override;
};

// How a decoration character answers the last double click on a furnishing. Until there is one, it keeps what it has.
class NodeSubDynamicResponseSiteDoubleClick final : public NodeSubTreeDynamicBase {
  void CalculateNewSubTree() override;
  int64_t AIFunction() const override;
};

void RegisterRenovationLeaves(BehaviorConfigNode& registry);

}  // namespace fern
