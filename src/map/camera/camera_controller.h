#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/delegate.h"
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
// edges, pinches, shakes and focus moves. While a focus move runs, all the others are ignored. It also brings what has
// just come within the player's reach to where no button of the interface lies over it.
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

  // Brings parts of the world (the area's answer, asked for when the pan starts) to where no button of the interface
  // lies over them, by a short pan within the extents: the first part, and with it as many of the others, in their
  // order, as can stand clear under the same pan, a button standing between them if it must; of the pans that show as
  // much, the one that leaves the fewest of the rest, and of what the player saw in the clear, under a button rather
  // than past the screen's edge. The pan waits while a finger is on the screen, while a focus move
  // runs or a guide holds the camera, and while a window lies over the map; a finger that comes down while it runs
  // stops it where it is, so that what the finger pressed stays under it. A pan, a pinch or a drag of a sprite that
  // the player begins after it drops it, and a newer request replaces it. An answer with no part drops it.
  // Nothing moves when they are clear already. Over the open map the pan is short, as the player may be reaching for
  // something on the screen: where only a longer one would bring them clear, the view stays where the player has it.
  // With `sight` (world points, asked for with the area: what the player reaches for on the map), of the pans that
  // bring the same parts clear, the one that leaves the fewest of the points that were in the clear under a button or
  // off the screen, counting first those the player acts on, and of those the shortest.
  // A point of the world that the player reaches for; one the player acts on (a customer and its order, a building
  // site with its timer and buttons, a character at work with its label, what the player has had built) is kept clear
  // before any of the others.
  struct Place {
    Vec2 at;
    bool acted = false;
  };
  using Area = Delegate<std::vector<Rect>()>;
  using Points = Delegate<std::vector<Place>()>;
  void Frame(const Area& area, const Points& sight = {});
  // The same for what comes within reach by the way, while the player may be busy elsewhere: when it comes behind a
  // window that the player had up already, its moment has passed once the player puts that window away, and it lapses
  // rather than slide the view when the player is back on the map. Behind the windows that come with it, the view is
  // chosen and taken at once, as for what the player has just opened.
  void FrameAside(const Area& area);
  // The same for what the player has just opened, while the windows that it brings (a new task's card, a story) may lie
  // over the map: behind them the view is chosen from the screen's own buttons and taken at once, so that it is
  // settled when they are put away, and nothing slides under the finger that then reaches for what was opened.
  void FrameBehindWindows(const Area& area, const Points& sight = {});
  // While the map is paused under a window: only a view chosen behind the windows is taken.
  void UpdatePaused();
  // A request waits, or its pan runs.
  bool Framing() const;
  // A focus move runs: the game has just sent the camera to show the player something.
  bool Focusing() const { return inTweener; }
  // Whether a finger is on the screen, on the map or on a button.
  static bool FingerDown();
  // The parts of the screen that the open views' buttons are about to take (a column growing rows for tasks still on
  // their way), in screen points.
  static std::vector<Rect> RoomToCome();

  Vec3 GetScreenPosition(Cell cell) const;
  Vec3 ConvertScreenToWorld(Vec2 screen) const;

 private:
  struct Zone {
    Vec2 Nearest(Vec2 point) const;

    Vec2 min;
    Vec2 max;
  };
  // How deep the buttons of the interface reach in from each edge of the screen, in pixels.
  struct Cover {
    float left = 0;
    float right = 0;
    float bottom = 0;
    float top = 0;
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
  // How deep the buttons reach in from each edge of a map's screen.
  void LookAtCover();
  // Where the camera's centre may go nearest to a point: the extents, widened on each side of a map by as much as the
  // buttons cover along that edge of the screen, so that a pan can bring any edge of the map out from under them.
  Vec2 Clamp(Vec2 position, float margin) const;
  platform::Tween TweenSize(float size, float seconds);
  bool FreeToFrame() const;
  bool CoveredSinceFramed();
  bool OnButton(Vec2 screen) const;
  void TryFrame();
  std::optional<Vec2> ClearPlace(const std::vector<Rect>& world, const std::vector<Place>& sight) const;
  void StopFraming();

  Ref<platform::Camera> camera;
  Ref<SceneManager> sceneMgr;
  float cameraSize = 0;  // the opening size
  float cameraZ = 0;
  Zone bounds;  // where the centre belongs; a bouncing pan may go kZoneMargin further
  Cover cover;  // of a map's screen, looked at now and then
  float nextCoverLook = 0;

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

  // A finger pans the map: from its first step to the step of zero that ends the drag.
  bool panning = false;
  float lastPanStep = 0;
  std::optional<Area> frameArea;
  Points frameSight;
  std::vector<std::string> frameBehind;  // the windows that the player had up when an aside request came
  bool frameThrough = false;  // the request is carried out behind a window over the map, rather than waiting for it
  // What the last request brought clear, with the screen's size then: when the window changes shape, or a panel comes
  // over it, it is brought clear again, until the player moves the view.
  std::optional<Area> framed;
  Points framedSight;
  Vec2 framedSize{0};
  std::vector<Rect> framedParts;  // the buttons and panels over the map then
  std::vector<Rect> coverParts;   // and as they were looked at last
  float nextFrameLook = 0;
  std::vector<std::string> looksUnder;  // the windows on the screen when the looks began
  std::vector<bool> looks;  // whether a button lies under each look over the screen, row by row from the bottom
  // The view is being chosen behind the windows over the map, from the screen's own buttons.
  bool lookingThrough = false;
  Cell looksSize{0};  // columns and rows
  platform::Tween frameTween;
};

}  // namespace fern
