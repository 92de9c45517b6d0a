/*
 * Plays a skeleton as a canvas graphic: the start settings are applied once the fields are set,
 * and then each Update advances the skeleton by the clock's delta time.
 */
#include "platform/widgets/skeleton_graphic.h"

#include "platform/app/clock.h"
#include "platform/scene/fields.h"

namespace fern::platform {

void SkeletonGraphic::Describe(Fields& fields) {
  Graphic::Describe(fields);
  fields.Copied(skeleton);
  start.Describe(fields);
  fields("scaleX", skeleton.scaleX);
}

void SkeletonGraphic::Draw(DrawList& list, Color tint, const Look& look) { skeleton.Draw(list, 1, tint, look); }

void SkeletonGraphic::OnFieldsSet() { start.Apply(skeleton); }

void SkeletonGraphic::Update() { skeleton.Advance(Clock::DeltaTime()); }

}  // namespace fern::platform
