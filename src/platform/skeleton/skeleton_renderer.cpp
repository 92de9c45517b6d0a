#include "platform/skeleton/skeleton_renderer.h"

#include <algorithm>

#include "base/errors.h"
#include "base/format.h"
#include "platform/app/clock.h"
#include "platform/scene/fields.h"
#include "platform/skeleton/skeleton_data.h"

namespace fern::platform {

namespace {

constexpr float kUnitsPerPixel = 0.01f;

}  // namespace

void SkeletonRenderer::Describe(Fields& fields) {
  Renderer::Describe(fields);
  fields.Copied(skeleton);
  fields("skeleton", startingData);
  fields("animation", startingAnimation);
  fields("loop", startingLoop);
  fields("scaleX", skeleton.scaleX);
  fields("timeScale", skeleton.timeScale);
  fields("color", color);
  fields("visible", visible);
}

void SkeletonRenderer::Validate() const {
  Renderer::Validate();
  if (startingData && !startingAnimation.empty() && !startingData->Duration(startingAnimation)) {
    throw ParseError(Format("the skeleton \"{0}\" has no clip \"{1}\"", startingData->Name(), startingAnimation));
  }
}

void SkeletonRenderer::SetData(const Ptr<SkeletonData>& data) {
  skeleton.SetData(data);
  BoundsChanged();
}

Rect SkeletonRenderer::SetupBounds() const {
  return Affine::From({0, 0}, 0, Vec2(kUnitsPerPixel)).Apply(skeleton.Bounds());
}

Rect SkeletonRenderer::LocalBounds() const {
  const Rect setup = SetupBounds();
  const float reach = 2 * std::max(setup.width, setup.height);
  return {-reach, -reach, 2 * reach, 2 * reach};
}

void SkeletonRenderer::Draw(DrawList& list) {
  if (visible) skeleton.Draw(list, kUnitsPerPixel, color, GetLook());
}

void SkeletonRenderer::OnFieldsSet() {
  if (skeleton.Data() || !startingData) return;
  SetData(startingData);
  if (startingData->Duration(startingAnimation)) skeleton.SetAnimation(startingAnimation, startingLoop);
}

void SkeletonRenderer::Update() { skeleton.Advance(Clock::DeltaTime()); }

}  // namespace fern::platform
