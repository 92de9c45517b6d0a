/*
 * Keeps a list of the enabled cameras, which serves to find the main one, to order them and to
 * settle which of them draws a node. Points pass between world and screen by way of viewport
 * fractions. Draw gathers the renderers within the view, leaves out those that are masked or
 * belong to a deeper camera, sorts the rest and has each add its triangles to the draw list.
 */
#include "platform/draw/camera.h"

#include <algorithm>

#include "base/lists.h"
#include "platform/app/log.h"
#include "platform/draw/draw_list.h"
#include "platform/draw/renderer.h"
#include "platform/draw/screen.h"
#include "platform/scene/fields.h"
#include "platform/scene/node.h"

namespace fern::platform {

namespace {

// Never freed, as cameras may outlive any static of this file.
std::vector<Camera*>& EnabledCameras() {
  static auto* cameras = new std::vector<Camera*>;
  return *cameras;
}

// A renderer with its place in the drawing order, worked out once so that the sort compares ready
// values.
struct Placed {
  explicit Placed(Renderer& placed) : renderer(&placed), place(placed) {}
  Renderer* renderer;
  DrawPlace place;
};

// The nearest node on the way up with a layer other than 0 decides; if there is none up to the
// root, the answer is 0.
int EffectiveLayer(const Node& node) {
  for (const Node* at = &node; at; at = at->Parent().Get()) {
    if (at->Layer() != 0) return at->Layer();
  }
  return 0;
}

}  // namespace

Ref<Camera> Camera::Main() {
  for (Camera* camera : EnabledCameras()) {
    if (camera->GetNode().Tag() == "MainCamera") return camera;
  }
  return nullptr;
}

std::vector<Camera*> Camera::InDrawingOrder() {
  // A copy, so that sorting leaves the shared list in the order of enabling, which Main goes by.
  std::vector<Camera*> cameras = EnabledCameras();
  std::ranges::sort(cameras, {}, &Camera::depth);
  return cameras;
}

// The list holds bare pointers, so a camera must be out of it before its memory goes.
Camera::~Camera() { RemoveFirst(EnabledCameras(), this); }

void Camera::Describe(Fields& fields) {
  fields("orthographicSize", orthographicSize);
  fields("depth", depth);
  fields("cullingMask", cullingMask);
  fields("backgroundColor", backgroundColor);
}

float Camera::Aspect() const { return Screen::Aspect(); }

Rect Camera::View() const {
  // orthographicSize is half the height: at size 5 and aspect 1.5 the view is 15 wide and 10 high.
  const Vec2 half(orthographicSize * Aspect(), orthographicSize);
  const Vec2 center(GetNode().Position());
  return Rect::FromCorners(center - half, center + half);
}

// The 1 leaves z, the distance, unscaled.
Vec3 Camera::WorldToScreenPoint(Vec3 world) const { return WorldToViewportPoint(world) * Vec3(Screen::Size(), 1); }

Vec3 Camera::ScreenToWorldPoint(Vec3 screen) const { return ViewportToWorldPoint(screen / Vec3(Screen::Size(), 1)); }

Vec3 Camera::WorldToViewportPoint(Vec3 world) const {
  const Vec3 offset = world - GetNode().Position();
  // The node itself lands on 0.5. At size 5, a point 5 units above it gives 5 / 10 + 0.5 = 1, the
  // top edge.
  return {offset.x / (2 * orthographicSize * Aspect()) + 0.5f, offset.y / (2 * orthographicSize) + 0.5f, offset.z};
}

Vec3 Camera::ViewportToWorldPoint(Vec3 viewport) const {
  const Vec3 offset((2 * viewport.x - 1) * orthographicSize * Aspect(), (2 * viewport.y - 1) * orthographicSize,
                    viewport.z);
  return GetNode().Position() + offset;
}

bool Camera::Sees(const Node& node) const {
  // The layer is cut to 0 to 31, as shifting a 32-bit value further is undefined.
  return (static_cast<unsigned>(cullingMask) >> (EffectiveLayer(node) & 31) & 1) != 0;
}

void Camera::Draw(DrawList& list, Vec2 targetPixels) const {
  // Written this way round so that NaN is turned away along with zero and negative sizes.
  if (!(orthographicSize > 0)) return;
  const auto drawnHere = [this](const Node& node) {
    // Strictly deeper: where cameras of equal depth both see a node, neither yields and both draw
    // it.
    const auto takesOver = [&](const Camera* other) { return other->depth > depth && other->Sees(node); };
    return Sees(node) && std::ranges::none_of(EnabledCameras(), takesOver);
  };

  std::vector<Placed> places;
  for (Renderer* renderer : Renderer::Within(View())) {
    if (drawnHere(renderer->GetNode())) places.emplace_back(*renderer);
  }
  std::ranges::sort(places, [](const Placed& a, const Placed& b) { return a.place.DrawnBefore(b.place); });

  for (const Placed& place : places) {
    // Repeated for each renderer because SetView also empties the clip stack, so a clip left over
    // from one cannot cut the next.
    list.SetView(View(), targetPixels);
    list.SetTransform(Affine::FromMatrix(place.renderer->GetNode().LocalToWorld()));
    Guarded("drawing", [&] { place.renderer->Draw(list); });
  }
}

void Camera::OnEnable() { EnabledCameras().push_back(this); }

void Camera::OnDisable() { RemoveFirst(EnabledCameras(), this); }

}  // namespace fern::platform
