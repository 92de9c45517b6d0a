#pragma once

#include <optional>

#include "base/geometry.h"
#include "base/object.h"
#include "platform/motion/tween.h"

namespace fern {

namespace platform {
class Camera;
}
struct LevelConfiguration;
class SceneManager;

// Moves the main camera over a map or the renovation scene: pans that glide and spring back, scrolling at the screen's
// edges, pinches, shakes and focus moves. While a focus move runs, all the others are ignored.
class CameraController : public Object {
 public:
  // The renovation scene has no scene manager.
  explicit CameraController(const Ptr<SceneManager>& scene = nullptr);

  // The opening view and the extents: of a map, and of the renovation scene.
  void SetCameraConfig(const LevelConfiguration& asset);
  void SetCameraConfig();
  void SetZoneSize(Vec2 min, Vec2 max);
  void SetEnable(bool enable);
  void Update();
  void Release();

  // Follows a finger's step, in pixels; a step of zero starts the glide. With bounce it may pass the extents a little.
  void EmptyDrag(Vec2 delta, bool useBounce);
  // While a sprite is dragged, a finger near an edge of the screen scrolls.
  void OnGestureDrag(Vec2 position, Vec2 delta);
  void OnGestureDragEnd();

  // By the distance between the fingers.
  void BeginPinch(float distance);
  void Pinch(float distance);
  void EndPinch() { isPinching = false; }

  // Moves to a point of the world or of the screen; with changeSize it also zooms in for a moment.
  void FocusOn(Vec3 world, bool changeSize);
  void FocusOn(Vec2 screen, bool changeSize) { FocusOn(ConvertScreenToWorld(screen), changeSize); }
  void Shake(float duration, float strength);

  Vec3 GetScreenPosition(Cell cell) const;
  Vec3 ConvertScreenToWorld(Vec2 screen) const;

 private:
  struct Zone {
    Vec2 Nearest(Vec2 point) const;

    Vec2 min;
    Vec2 max;
  };
  struct EdgeDrag {
    Vec2 position;
    Vec2 delta;
  };

  void Open(Vec2 position, float size);
  Vec2 Position() const;
  void MoveTo(Vec2 position);
  void ScrollAtEdges();
  void Glide();
  void SpringBack();
  platform::Tween TweenSize(float size, float seconds);

  Ref<platform::Camera> camera;
  Ref<SceneManager> sceneMgr;
  float cameraSize = 0;  // the opening size
  float cameraZ = 0;
  Zone bounds;  // where the centre belongs
  Zone zone;    // how far a bouncing pan may take it

  bool inTweener = false;
  platform::Tween seq;
  platform::Tween shakeTweener;

  // Sizes, and the distance and the size with which the pinch began.
  float pinchMin = 0;
  float pinchMax = 0;
  bool isPinching = false;
  float pinchLength = 100;
  float curCameraSize = 0;

  std::optional<EdgeDrag> edgeDrag;
  bool inertiaDarg = false;
  Vec2 inertiaDelta{0};
};

}  // namespace fern
