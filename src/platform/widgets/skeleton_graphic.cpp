#include "platform/widgets/skeleton_graphic.h"

#include "platform/app/clock.h"
#include "platform/scene/fields.h"
#include "platform/skeleton/skeleton_data.h"

namespace fern::platform {

void SkeletonGraphic::Describe(Fields& fields) {
  Graphic::Describe(fields);
  fields.Copied(skeleton);
  fields("skeleton", startingData);
  fields("animation", startingAnimation);
  fields("loop", startingLoop);
  fields("scaleX", skeleton.scaleX);
}

void SkeletonGraphic::Draw(DrawList& list, Color tint, const Look& look) { skeleton.Draw(list, 1, tint, look); }

void SkeletonGraphic::OnFieldsSet() {
  if (skeleton.Data() || !startingData) return;
  skeleton.SetData(startingData);
  if (!startingAnimation.empty()) skeleton.SetAnimation(startingAnimation, startingLoop);
}

void SkeletonGraphic::Update() { skeleton.Advance(Clock::DeltaTime()); }

}  // namespace fern::platform
