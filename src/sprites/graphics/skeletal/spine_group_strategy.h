#pragma once

#include "sprites/graphics/skeletal/spine_strategy.h"

namespace fern {

// A template of several skeletons that all show at once. The first speaks for them.
class SpineGroupStrategy : public SpineStrategy {
 public:
  SpineGroupStrategy() : SpineStrategy(1) {}

  void LoadResource(std::string_view resName, const Ref<platform::Node>& go, const Action<>& loadOver = {}) override;
  void Destory() override;
  void Display() override;
  void Hide() override;
  int GetSortingLayerOrder() const override;
  int GetDirection() const override { return -1; }
  // Empty when the template has no skeleton.
  const Ptr<SpineController>& GetController() const { return shown; }
};

}  // namespace fern
