#pragma once

#include "sprites/graphics/skeletal/spine_controller.h"

namespace fern {

// Drives a skeleton on the canvas. To show another, clear the parent and load again.
class SpineUIController : public SpineController {
 public:
  // `name` is the skeleton's full name. A missing one is logged, and leaves an empty node.
  void LoadResources(std::string_view name, const Ref<platform::Node>& parent) override;
};

}  // namespace fern
