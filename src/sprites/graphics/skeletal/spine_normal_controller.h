#pragma once

#include "sprites/graphics/skeletal/spine_controller.h"

namespace fern {

// Drives a skeleton in the world: one that it makes, or one that a template brought.
class SpineNormalController : public SpineController {
 public:
  static constexpr int ControllerMode_Primitive = 0;
  static constexpr int ControllerMode_PreLoad = 1;

  void LoadResources(std::string_view name, const Ref<platform::Node>& parent) override;
  // Takes over the skeleton of this node, and its collider.
  void LoadResources(const Ref<platform::Node>& node);
  void LoadCollider() override;
  int ControllerMode() const { return controllerMode; }

 private:
  void Adopt(platform::SkeletonRenderer& drawn);
  void Report(AnimationStage stage, std::string_view name);

  int controllerMode = ControllerMode_Primitive;
};

}  // namespace fern
