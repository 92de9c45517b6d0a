#pragma once

#include "sprites/graphics/skeletal/spine_strategy.h"

namespace fern {

// One skeleton, mirrored to face the other way.
class SingleFaceStrategy : public SpineStrategy {
 public:
  using SpineStrategy::SpineStrategy;

  void LoadResource(std::string_view resName, const Ref<platform::Node>& go, const Action<>& loadOver = {}) override;

 private:
  void Turn(int facing) override;
};

}  // namespace fern
