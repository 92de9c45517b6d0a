/*
 * Puts a skeleton, which measures in pixels, into a world that measures in units. LocalBounds
 * depends on the figure, so both ways of giving one, the fields and SetData, report that the
 * bounds changed. Each update moves the clip on whether or not the figure is visible, while
 * drawing and hit tests stop when it is hidden.
 */
#include "platform/skeleton/skeleton_renderer.h"

#include <algorithm>

#include "platform/app/clock.h"
#include "platform/scene/fields.h"
#include "platform/scene/node.h"
#include "platform/skeleton/skeleton_data.h"

namespace fern::platform {

namespace {

constexpr float kUnitsPerPixel = 0.01f;

}  // namespace

void SkeletonRenderer::Describe(Fields& fields) {
  Renderer::Describe(fields);
  fields.Copied(skeleton);
  start.Describe(fields);
  fields("scaleX", skeleton.scaleX);
  fields("timeScale", skeleton.timeScale);
  fields("color", color);
  fields("visible", visible);
}

void SkeletonRenderer::Validate() const {
  Renderer::Validate();
  start.Validate();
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
  // A setup pose 1 wide and 2 high gives 4, so a square from -4 to 4 round the origin.
  const float reach = 2 * std::max(setup.width, setup.height);
  return {-reach, -reach, 2 * reach, 2 * reach};
}

Rect SkeletonRenderer::DrawnBounds() const {
  const Ptr<SkeletonData>& data = skeleton.Data();
  if (!data) return {};
  // The mirroring goes in here because Reach knows nothing of scaleX.
  const Affine toWorld = Affine::FromMatrix(GetNode().LocalToWorld()) *
                         Affine{.xAxis = {skeleton.scaleX * kUnitsPerPixel, 0}, .yAxis = {0, kUnitsPerPixel}};
  return toWorld.Apply(data->Reach(skeleton.CurrentAnimation()));
}

bool SkeletonRenderer::ShowsAt(Vec2 worldPoint) const {
  if (!visible) return false;
  const Node& node = GetNode();
  // The point has no depth of its own, so it takes the node's before the transform is undone.
  const Vec2 local(node.InverseTransformPoint(Vec3(worldPoint, node.Position().z)));
  // Half a unit becomes 50 pixels.
  return skeleton.ShowsAt(local / kUnitsPerPixel);
}

void SkeletonRenderer::Draw(DrawList& list) {
  if (visible) skeleton.Draw(list, kUnitsPerPixel, color, GetLook());
}

void SkeletonRenderer::OnFieldsSet() {
  if (start.Apply(skeleton)) BoundsChanged();
}

void SkeletonRenderer::Update() { skeleton.Advance(Clock::DeltaTime()); }

}  // namespace fern::platform
