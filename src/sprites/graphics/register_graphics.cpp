/*
 * Enters scene components in ComponentRegistry by their type alone, and ties the HUD view to the
 * HUDType value that stands for it.
 */
#include "sprites/graphics/register_graphics.h"

#include "hud/core/hud_kind.h"
#include "platform/scene/component_registry.h"
#include "sprites/graphics/hud_spine_act.h"
#include "sprites/graphics/keep_same_size_of_sprite_renderer.h"
#include "sprites/graphics/skeletal/spine_display_order.h"

namespace fern {

void RegisterSpriteGraphicsComponents() {
  platform::ComponentRegistry::Register<KeepSameSizeOfSpriteRenderer, PlaySpineAnimationOnUI, SpineDisplayOrder>();
}

void RegisterSpriteHUDViews() { HUDKind::Register<HUDSpineAct>(HUDType::SpineAct); }

}  // namespace fern
