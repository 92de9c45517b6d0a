#include "sprites/graphics/register_graphics.h"

#include "platform/scene/component_registry.h"
#include "sprites/graphics/keep_same_size_of_sprite_renderer.h"
#include "sprites/graphics/skeletal/spine_display_order.h"

namespace fern {

void RegisterSpriteGraphicsComponents() {
  platform::ComponentRegistry::Register<KeepSameSizeOfSpriteRenderer, PlaySpineAnimationOnUI, SpineDisplayOrder>();
}

}  // namespace fern
