#include "map/camera/camera_controller.h"

#include <algorithm>

#include "config/base_config.h"
#include "core/game_constants.h"
#include "map/asset/level_configuration.h"
#include "map/map.h"
#include "map/map_logic.h"
#include "map/map_transfer.h"
#include "map/messages.h"
#include "map/scene_manager.h"
#include "platform/app/clock.h"
#include "platform/draw/camera.h"
#include "platform/draw/screen.h"
#include "platform/motion/tweens.h"
#include "platform/scene/node.h"
#include "tutorial/tutorial.h"

namespace fern {
namespace {

// A focus: the move, the zoom back out, the zoom in, and the pause after the move.
constexpr float kMoveTime = 0.4f;
constexpr float kScaleTime = 0.8f;
constexpr float kScaleValue = 0.8f;
constexpr float kStayTime = 0.35f;

// How far past its extents a bouncing pan may take the camera, in world units.
constexpr float kZoneMargin = 3;
// A glide slows by this share each tick, and ends at steps of 2 pixels.
constexpr float kGlideDamping = 0.75f;
constexpr float kGlideLeastSqr = 4;
// The spring back to the extents, and the distance at which it snaps.
constexpr float kSpringRate = 5;
constexpr float kSpringSnapSqr = 0.01f;
// Scrolling while a sprite is dragged near an edge: the band, as a share of the screen, and the step in pixels.
constexpr float kEdgeBand = 0.1f;
constexpr float kEdgeStep = 20;
constexpr float kInfinity = std::numeric_limits<float>::infinity();

float BaseConfigFloat(std::string_view row, std::string_view field, float fallback) {
  return BaseConfig(row).Float(field, fallback);
}

}  // namespace

Vec2 CameraController::Zone::Nearest(Vec2 point) const { return glm::clamp(point, min, max); }

CameraController::CameraController(const Ptr<SceneManager>& scene)
    : camera(platform::Camera::Main()),
      sceneMgr(scene),
      bounds{Vec2(-kInfinity), Vec2(kInfinity)},
      zone{Vec2(-kInfinity), Vec2(kInfinity)},
      pinchMin(BaseConfigFloat("535", "Parameter2", 2.5f)),
      pinchMax(BaseConfigFloat("534", "Parameter2", 6)) {
  if (camera) cameraZ = camera->GetNode().Position().z;
  cameraSize = camera ? camera->orthographicSize : 0;
}

void CameraController::SetCameraConfig(const LevelConfiguration& asset) {
  // Every map's grid lies at the origin unturned, so its local points are world points.
  Open(asset.level.cameraPosition, asset.level.cameraSize);
  if (!sceneMgr || !sceneMgr->map) return;
  const MapLogic& logic = *sceneMgr->map->logic;
  SetZoneSize({logic.left, logic.bottom}, {logic.right, logic.top});
}

void CameraController::SetCameraConfig() {
  Open({BaseConfigFloat("525", "Parameter1", 0), BaseConfigFloat("525", "Parameter2", 0)},
       BaseConfigFloat("526", "Parameter1", 4.5f));
  SetZoneSize({BaseConfigFloat("527", "Parameter1", -50), BaseConfigFloat("527", "Parameter2", -25)},
              {BaseConfigFloat("527", "Parameter3", 54), BaseConfigFloat("527", "Parameter4", 40)});
}

void CameraController::Open(Vec2 position, float size) {
  cameraSize = std::clamp(size, pinchMin, pinchMax);
  if (!camera) return;
  MoveTo(position);
  camera->orthographicSize = cameraSize;
}

void CameraController::SetZoneSize(Vec2 min, Vec2 max) {
  bounds = {min, max};
  zone = {min - Vec2(kZoneMargin), max + Vec2(kZoneMargin)};
}

void CameraController::SetEnable(bool enable) {
  if (camera) camera->SetEnabled(enable);
}

void CameraController::Update() {
  if (!camera) return;
  if (edgeDrag) {
    ScrollAtEdges();
  } else if (inertiaDarg) {
    Glide();
  }
  SpringBack();
}

void CameraController::Release() {
  inTweener = false;
  if (camera) camera->orthographicSize = cameraSize;
  seq.Kill();
  seq = nullptr;
  shakeTweener.Kill();
  shakeTweener = nullptr;
  edgeDrag.reset();
}

void CameraController::EmptyDrag(Vec2 delta, bool useBounce) {
  if (inTweener || !camera) return;
  if (GameConstants::LockMap()) return Notify(MSG_LOCK_CAMERA);
  if (Tutorial::GetInstance().InOperScene()) return;

  if (delta == Vec2(0)) {
    inertiaDarg = true;
  } else if (!inertiaDarg) {
    inertiaDelta = delta;
  }
  // The map follows the finger.
  const Vec2 step = Vec2(camera->ScreenToWorldPoint({0, 0, 0})) - Vec2(camera->ScreenToWorldPoint({delta, 0}));
  const Vec2 position = Position() + step;
  MoveTo(useBounce ? zone.Nearest(position) : bounds.Nearest(position));
}

void CameraController::OnGestureDrag(Vec2 position, Vec2 delta) { edgeDrag = EdgeDrag{position, delta}; }

void CameraController::OnGestureDragEnd() { edgeDrag.reset(); }

void CameraController::BeginPinch(float distance) {
  if (inTweener || !camera) return;
  pinchLength = distance;
  isPinching = true;
  curCameraSize = camera->orthographicSize;
}

void CameraController::Pinch(float distance) {
  if (!isPinching || inTweener || !camera) return;
  // A pinch that began with the fingers together has no scale to go by.
  if (pinchLength <= 0) return;
  const float size = curCameraSize * ((pinchLength - distance) / pinchLength + 1);
  camera->orthographicSize = std::clamp(size, pinchMin, pinchMax);
}

void CameraController::FocusOn(Vec3 world, bool changeSize) {
  if (inTweener || !camera) return;
  inTweener = true;
  const float size = camera->orthographicSize;
  const float closer = std::max(size * kScaleValue, pinchMin);

  platform::Node& node = camera->GetNode();
  platform::Sequence focus =
      platform::MakeSequence().Append(platform::TweenMove(node, {Vec2(world), cameraZ}, kMoveTime));
  if (changeSize) {
    focus = focus.Join(TweenSize(closer, kMoveTime)).AppendInterval(kStayTime).Append(TweenSize(size, kScaleTime));
  } else {
    focus = focus.AppendInterval(kStayTime);
  }
  seq = focus;
  seq.OnComplete({this, [this] {
                    inTweener = false;
                    Notify(MSG_CAMERA_FROM_FOCUS_BACK_2_NORMAL);
                  }});
}

void CameraController::Shake(float duration, float strength) {
  if (inTweener || !camera) return;
  shakeTweener.Kill();
  shakeTweener = platform::TweenShakePosition(camera->GetNode(), duration,
                                              {.strength = Vec3(strength, strength, 0), .vibrato = 10});
}

Vec3 CameraController::GetScreenPosition(Cell cell) const {
  if (!camera) return Vec3(0);
  return camera->WorldToScreenPoint(GlobalGrid::ConvertCellToWorld(cell));
}

Vec3 CameraController::ConvertScreenToWorld(Vec2 screen) const {
  if (!camera) return Vec3(0);
  return {Vec2(camera->ScreenToWorldPoint({screen, 0})), 0};
}

Vec2 CameraController::Position() const { return Vec2(camera->GetNode().Position()); }

void CameraController::MoveTo(Vec2 position) { camera->GetNode().SetPosition({position, cameraZ}); }

// The first edge whose band holds the finger, and which the finger does not leave, scrolls towards itself.
void CameraController::ScrollAtEdges() {
  const Vec2 screen = platform::Screen::Size();
  const Vec2 position = edgeDrag->position;
  const Vec2 delta = edgeDrag->delta;
  const std::pair<bool, Vec2> edges[] = {
      {position.x <= kEdgeBand * screen.x, {-1, 0}},
      {position.x >= (1 - kEdgeBand) * screen.x, {1, 0}},
      {position.y <= kEdgeBand * screen.y, {0, -1}},
      {position.y >= (1 - kEdgeBand) * screen.y, {0, 1}},
  };
  for (const auto& [inBand, direction] : edges) {
    if (!inBand) continue;
    const float toward = glm::dot(delta, direction);
    if (toward < 0) continue;
    const Vec2 step = toward < 1e-4f ? -direction * kEdgeStep : -Normalized(delta) * kEdgeStep;
    EmptyDrag(step, false);
    break;
  }
  edgeDrag->delta = Vec2(0);
}

void CameraController::Glide() {
  if (SqrLength(inertiaDelta) > kGlideLeastSqr) {
    inertiaDelta *= kGlideDamping;
    EmptyDrag(inertiaDelta, true);
  } else {
    inertiaDarg = false;
    inertiaDelta = Vec2(0);
  }
}

void CameraController::SpringBack() {
  const Vec2 position = Position();
  const Vec2 inside = bounds.Nearest(position);
  if (inside == position) return;
  if (SqrLength(inside - position) < kSpringSnapSqr) return MoveTo(inside);
  MoveTo(glm::mix(position, inside, std::min(platform::Clock::DeltaTime() * kSpringRate, 1.0f)));
}

platform::Tween CameraController::TweenSize(float size, float seconds) {
  const Ref<platform::Camera> target = camera;
  return platform::TweenFloat({this, [target] { return target ? target->orthographicSize : 0.0f; }},
                              {this,
                               [target](float value) {
                                 if (target) target->orthographicSize = value;
                               }},
                              size, seconds)
      .SetTarget(camera.Get());
}

}  // namespace fern
