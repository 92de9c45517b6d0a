#pragma once

#include "sprites/graphics/skeletal/spine_strategy.h"

namespace fern {

// One skeleton on the canvas, loaded by its full name straight under the given node.
class UISingleFaceStrategy : public SpineStrategy {
 public:
  UISingleFaceStrategy(int directionType, int defaultFacing) : SpineStrategy(defaultFacing), dirType(directionType) {}

  void LoadResource(std::string_view resName, const Ref<platform::Node>& go, const Action<>& loadOver = {}) override;
  // The skeleton's own node; empty before loading.
  Ref<platform::Node> EngineObject() const;

 private:
  void Turn(int facing) override;

  int dirType;
};

}  // namespace fern
