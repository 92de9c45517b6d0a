#include "map/camera/camera_controller.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <iterator>
#include <limits>
#include <tuple>
#include <utility>
#include <vector>

#include "config/base_config.h"
#include "core/game_constants.h"
#include "hud/hud_manager.h"
#include "map/asset/level_configuration.h"
#include "map/camera/pan_cover.h"
#include "map/cell_proxy.h"
#include "map/global_grid.h"
#include "map/map.h"
#include "map/map_logic.h"
#include "map/map_transfer.h"
#include "map/messages.h"
#include "map/scene_manager.h"
#include "platform/app/clock.h"
#include "platform/draw/camera.h"
#include "platform/draw/screen.h"
#include "platform/input/hit_test.h"
#include "platform/input/input.h"
#include "platform/input/input_module.h"
#include "platform/motion/tweens.h"
#include "platform/scene/node.h"
#include "platform/widgets/canvas.h"
#include "tutorial/tutorial.h"
#include "ui/core/ui_base_view.h"
#include "ui/core/ui_config.h"
#include "ui/core/ui_manager.h"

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
// A finger lifted later than this after its last step had stopped the map: it glides on from a flick only.
constexpr float kGlideLatestLift = 0.1f;
// The spring back to the extents, and the distance at which it snaps.
constexpr float kSpringRate = 5;
constexpr float kSpringSnapSqr = 0.01f;
// Scrolling while a sprite is dragged near an edge: the band, as a share of the screen, and the step in pixels.
constexpr float kEdgeBand = 0.1f;
constexpr float kEdgeStep = 20;
constexpr float kInfinity = std::numeric_limits<float>::infinity();

// Bringing something clear of the interface: the screen is looked at every kSample pixels, kLooksPerFrame looks a
// frame, and the area must keep kClearance pixels from any button and kEdge from the screen's edges. A pan takes
// kFrameTime. While less than a third of the screen is clear, a window lies over the map and the pan waits. A finger
// that has not moved the map for kPanRest seconds no longer holds it.
constexpr float kSample = 40;
constexpr int kLooksPerFrame = 48;
constexpr float kClearance = 12;
constexpr float kEdge = 16;
constexpr float kFrameTime = 0.6f;
// The longest that a pan of the view by itself slides over the open map, as a share of the screen's shorter side.
constexpr float kLongestSlide = 0.3f;
constexpr float kLeastClearShare = 1.0f / 3;
constexpr float kPanRest = 1;
// The player's taps on the map hold a pan, as they may be quick taps on a source or a run of merges, until none has
// come for so long: the view does not slide from under the next of them.
constexpr float kTapRest = 1;
// While a window lies over the map, the screen is looked at again so often.
constexpr float kLookAgain = 0.25f;
// The buttons along the screen's edges are looked at so often. A button counts for an edge when it lies wholly within
// kCoverBand of the screen from it and reaches into the middle of that edge, short of the kMiddle share at each end: a
// panel in a corner hides the corner alone.
constexpr float kCoverAgain = 0.5f;
constexpr float kCoverBand = 0.35f;
constexpr float kMiddle = 0.25f;

float BaseConfigFloat(std::string_view row, std::string_view field, float fallback) {
  return BaseConfig(row).Float(field, fallback);
}

// The windows on the screen: those open, and those still shutting, which cover what they covered until they are gone.
std::vector<std::string> WindowsOnScreen() {
  const UIManager& ui = UIManager::GetInstance();
  std::vector<std::string> windows;
  for (const std::string& name : ui.RegisteredViewNames()) {
    const Ptr<UIBaseView> view = ui.GetPanelView(name);
    if (view->m_uiPanelLayer != UIPanelLayer::Normal && view->m_uiPanelLayer != UIPanelLayer::PopUp) continue;
    const Ref<platform::Node>& root = view->m_uiPanelObject;
    const bool shutting = view->m_uiPanelState == UIPanelState::Close && root && root->ActiveInHierarchy();
    if (view->IsOpen() || shutting) windows.push_back(name);
  }
  return windows;
}

// What the open views' buttons are about to take (a column growing rows for tasks still on their way), of the views
// under `within` when it is given.
std::vector<Rect> RoomToComeUnder(const platform::Node* within) {
  const UIManager& ui = UIManager::GetInstance();
  std::vector<Rect> room;
  for (const std::string& name : ui.RegisteredViewNames()) {
    const Ptr<UIBaseView> view = ui.GetPanelView(name);
    if (!view || !view->IsOpen()) continue;
    const Ref<platform::Node>& root = view->m_uiPanelObject;
    if (within && (!root || !root->IsChildOf(*within))) continue;
    std::ranges::copy(view->RoomToCome(), std::back_inserter(room));
  }
  return room;
}

}  // namespace

Vec2 CameraController::Zone::Nearest(Vec2 point) const { return glm::clamp(point, min, max); }

CameraController::CameraController(const Ptr<SceneManager>& scene)
    : camera(platform::Camera::Main()),
      sceneMgr(scene),
      bounds{Vec2(-kInfinity), Vec2(kInfinity)},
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
  // The extents are set for a screen of 16:9, which shows the room's whole width. A narrower one shows less of it, and
  // the pan reaches as much further either way, so that a drag brings in each end of the room, the furnishings by
  // its side walls with them.
  const float narrower = cameraSize * std::max(16.0f / 9 - platform::Screen::Aspect(), 0.0f);
  SetZoneSize({BaseConfigFloat("527", "Parameter1", -50) - narrower, BaseConfigFloat("527", "Parameter2", -25)},
              {BaseConfigFloat("527", "Parameter3", 54) + narrower, BaseConfigFloat("527", "Parameter4", 40)});
}

void CameraController::Open(Vec2 position, float size) {
  cameraSize = std::clamp(size, pinchMin, pinchMax);
  if (!camera) return;
  MoveTo(position);
  camera->orthographicSize = cameraSize;
}

void CameraController::SetZoneSize(Vec2 min, Vec2 max) { bounds = {min, max}; }

void CameraController::SetEnable(bool enable) {
  if (camera) camera->SetEnabled(enable);
}

void CameraController::Update() {
  if (!camera) return;
  LookAtCover();
  // A finger that comes down while the view slides by itself holds it where it is.
  if (frameTween.IsPlaying() && FingerDown()) {
    frameTween.Kill();
    frameTween = nullptr;
  }
  // The window changed its shape: the buttons stand elsewhere over the map. Or a panel came over what was brought
  // clear, as the details bar unfolding over the article it tells of.
  if (framed && !Framing() && (platform::Screen::Size() != framedSize || CoveredSinceFramed())) {
    const Area area = *std::exchange(framed, std::nullopt);
    Frame(area, framedSight);
  }
  if (frameArea && FreeToFrame()) TryFrame();
  if (edgeDrag) {
    ScrollAtEdges();
  } else if (inertiaDarg) {
    Glide();
  }
  SpringBack();
}

void CameraController::Release() {
  StopFraming();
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
    if (panning && platform::Clock::UnscaledTime() - lastPanStep > kGlideLatestLift) inertiaDelta = Vec2(0);
    inertiaDarg = true;
    panning = false;
  } else {
    // The player's own pan wins over a frame that waits or runs.
    StopFraming();
    panning = true;
    lastPanStep = platform::Clock::UnscaledTime();
    if (!inertiaDarg) inertiaDelta = delta;
  }
  // The map follows the finger.
  const Vec2 step = Vec2(camera->ScreenToWorldPoint({0, 0, 0})) - Vec2(camera->ScreenToWorldPoint({delta, 0}));
  const Vec2 position = Position() + step;
  MoveTo(Clamp(position, useBounce ? kZoneMargin : 0));
}

void CameraController::OnGestureDrag(Vec2 position, Vec2 delta) {
  // A sprite that the player picks up is what they reach for now.
  if (!edgeDrag) StopFraming();
  edgeDrag = EdgeDrag{position, delta};
}

void CameraController::OnGestureDragEnd() { edgeDrag.reset(); }

void CameraController::BeginPinch(float distance) {
  if (inTweener || !camera) return;
  StopFraming();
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
  // A frame that runs gives way, and one that waits looks again once the focus has ended.
  frameTween.Kill();
  frameTween = nullptr;
  // The view now goes to what the focus looks at, not to what was brought clear before.
  framed.reset();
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
    // The view scrolls by itself here, not by a flick of the finger: the glide keeps what it had, or the step that
    // ends the drag would glide the view on from the edge after the finger has lifted.
    const Vec2 flick = inertiaDelta;
    EmptyDrag(step, false);
    inertiaDelta = flick;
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
  const Vec2 inside = Clamp(position, 0);
  if (inside == position) return;
  if (SqrLength(inside - position) < kSpringSnapSqr) return MoveTo(inside);
  MoveTo(glm::mix(position, inside, std::min(platform::Clock::DeltaTime() * kSpringRate, 1.0f)));
}

// The buttons and panels of the screens over a map, and how deep they reach in from each edge.
void CameraController::LookAtCover() {
  if (!sceneMgr) return;
  const float now = platform::Clock::UnscaledTime();
  if (now < nextCoverLook) return;
  nextCoverLook = now + kCoverAgain;
  const Vec2 screen = platform::Screen::Size();
  Cover found;
  const Rect across{0, screen.y * kMiddle, screen.x, screen.y * (1 - 2 * kMiddle)};
  const Rect down{screen.x * kMiddle, 0, screen.x * (1 - 2 * kMiddle), screen.y};
  for (const Rect& part : HUDManager::GetInstance().ScreenParts()) {
    if (part.Overlaps(across)) {
      if (part.x >= screen.x * (1 - kCoverBand)) found.right = std::max(found.right, screen.x - part.x);
      if (part.Max().x <= screen.x * kCoverBand) found.left = std::max(found.left, part.Max().x);
    }
    if (part.Overlaps(down)) {
      if (part.y >= screen.y * (1 - kCoverBand)) found.top = std::max(found.top, screen.y - part.y);
      if (part.Max().y <= screen.y * kCoverBand) found.bottom = std::max(found.bottom, part.Max().y);
    }
  }
  cover = found;
  coverParts = HUDManager::GetInstance().ScreenParts();
}

// Whether a button or a panel that was not on the screen when the last request was carried out now lies over what it
// brought clear. Looked at as often as the buttons are.
bool CameraController::CoveredSinceFramed() {
  if (coverParts == framedParts) return false;
  std::vector<Rect> added;
  for (const Rect& part : coverParts) {
    if (std::ranges::find(framedParts, part) == framedParts.end()) added.push_back(part);
  }
  framedParts = coverParts;
  if (added.empty()) return false;
  for (const Rect& world : (*framed)()) {
    const Vec2 low(camera->WorldToScreenPoint({world.Min(), 0}));
    const Vec2 high(camera->WorldToScreenPoint({world.Max(), 0}));
    const Rect shown = Rect::FromCorners(glm::min(low, high), glm::max(low, high));
    if (std::ranges::any_of(added, [&](const Rect& part) { return part.Overlaps(shown); })) return true;
  }
  return false;
}

// Within the extents, or else past them by no more than the buttons cover on that side, with the middle of the view
// still over the map's cells, whichever is the nearer. A bouncing pan may go `margin` further.
Vec2 CameraController::Clamp(Vec2 position, float margin) const {
  const Zone own{bounds.min - Vec2(margin), bounds.max + Vec2(margin)};
  const Vec2 inside = own.Nearest(position);
  if (inside == position || !camera || !sceneMgr || !sceneMgr->map) return inside;
  const Vec2 origin(camera->ScreenToWorldPoint({0, 0, 0}));
  const float alongX = std::abs(camera->ScreenToWorldPoint({1, 0, 0}).x - origin.x);
  const float alongY = std::abs(camera->ScreenToWorldPoint({0, 1, 0}).y - origin.y);
  const Zone wide{own.min - Vec2(cover.left * alongX, cover.bottom * alongY),
                  own.max + Vec2(cover.right * alongX, cover.top * alongY)};
  Vec2 past = wide.Nearest(position);
  if (past == inside) return inside;
  // The view is not to rest over open sea: the furthest the widening goes towards the point with the map's cells under
  // the view's middle, found by halving.
  const MapLogic& logic = *sceneMgr->map->logic;
  const auto overTheMap = [&logic](Vec2 centre) {
    const CellProxy* cell = logic.GetCell(GlobalGrid::ConvertWorldToCell({centre, 0}));
    return cell && cell->State() != CellState::Null;
  };
  if (!overTheMap(past)) {
    float reach = 0;
    for (float step = 0.5f; step > 1.0f / 64; step /= 2) {
      if (overTheMap(glm::mix(inside, past, reach + step))) reach += step;
    }
    past = glm::mix(inside, past, reach);
  }
  return SqrLength(past - position) < SqrLength(inside - position) ? past : inside;
}

void CameraController::Frame(const Area& area, const Points& sight) {
  frameTween.Kill();
  frameTween = nullptr;
  frameArea = area;
  frameSight = sight;
  frameBehind.clear();
  frameThrough = false;
  looks.clear();
  nextFrameLook = 0;
}

void CameraController::FrameAside(const Area& area) {
  Frame(area);
  frameBehind = UIManager::GetInstance().WindowsUpBeforeThisFrame();
  // Behind the windows that come with it, as a level-up's, the view is taken at once, so that it stands still when
  // they are put away.
  frameThrough = frameBehind.empty();
}

void CameraController::FrameBehindWindows(const Area& area, const Points& sight) {
  Frame(area, sight);
  frameThrough = true;
}

void CameraController::UpdatePaused() {
  if (!camera || !frameArea || !frameThrough) return;
  if (Tutorial::GetInstance().InTutorial() || Tutorial::GetInstance().InOperScene()) return StopFraming();
  if (FreeToFrame()) TryFrame();
}

bool CameraController::Framing() const { return frameArea.has_value() || frameTween.IsPlaying(); }

std::vector<Rect> CameraController::RoomToCome() { return RoomToComeUnder(nullptr); }

bool CameraController::FingerDown() {
  return std::ranges::any_of(platform::Input::Touches(),
                             [](const platform::Touch& touch) { return !touch.fromWheel && !touch.Lifted(); });
}

void CameraController::StopFraming() {
  frameArea.reset();
  framed.reset();
  frameBehind.clear();
  frameThrough = false;
  looks.clear();
  frameTween.Kill();
  frameTween = nullptr;
}

// Not while a finger is on the screen or the player taps the map, nor while the camera moves by itself or a guide
// holds it.
bool CameraController::FreeToFrame() const {
  if (inTweener || frameTween.IsPlaying() || edgeDrag || inertiaDarg || isPinching || FingerDown()) return false;
  if (panning && platform::Clock::UnscaledTime() - lastPanStep < kPanRest) return false;
  if (platform::InputModule::SinceMapPress() < kTapRest) return false;
  if (GameConstants::LockMap()) return false;
  const Tutorial& guide = Tutorial::GetInstance();
  return !guide.InTutorial() && !guide.InOperScene();
}

// Whether a button of the interface lies under a point of the screen.
bool CameraController::OnButton(Vec2 look) const {
  const platform::Camera* main = camera.Get();
  return std::ranges::any_of(platform::Canvas::HitsAt(look),
                             [main](const platform::Hit& hit) { return hit.camera.Get() != main; });
}

// The screen is looked over a share at a time, over a few frames, and then the pan starts.
void CameraController::TryFrame() {
  // What came behind a window is not carried out once the player has put that window away.
  if (frameArea && std::ranges::any_of(frameBehind, [](const std::string& window) {
        return !UIManager::GetInstance().PanelIsOpen(window);
      }))
    return StopFraming();
  const float now = platform::Clock::UnscaledTime();
  if (now < nextFrameLook) return;
  const Vec2 screen = platform::Screen::Size();
  // A window over the map covers its middle.
  const auto wait = [&] {
    looks.clear();
    nextFrameLook = now + kLookAgain;
  };
  if (looks.empty()) {
    lookingThrough = false;
    if (OnButton(screen / 2.0f)) {
      // What the player has just opened is seen behind the windows that it brings: it is chosen there, from the
      // screen's own buttons, rather than slid into place under the player's eyes as the last of them is put away.
      if (!frameThrough) return wait();
      lookingThrough = true;
    }
  }
  const platform::Node* within = nullptr;
  if (lookingThrough) {
    within = UIManager::GetInstance().LayerNode(UIPanelLayer::Main).Get();
    if (!within) return wait();
  }
  const int columns = std::max(1, static_cast<int>(screen.x / kSample));
  const int rows = std::max(1, static_cast<int>(screen.y / kSample));
  // The window changed its shape: the looks begin again.
  if (looksSize != Cell(columns, rows)) looks.clear();
  if (looks.empty()) looksSize = {columns, rows};
  // A window that comes or goes while the screen is looked over, such as one still shutting as the looks began, leaves
  // looks that no longer hold: they begin again once the windows stay as they are.
  if (!lookingThrough) {
    std::vector<std::string> windows = WindowsOnScreen();
    if (looks.empty()) {
      looksUnder = std::move(windows);
    } else if (windows != looksUnder) {
      return wait();
    }
  }
  const Vec2 step = screen / Vec2(columns, rows);
  std::vector<Vec2> points;
  for (int index = static_cast<int>(looks.size()); std::ssize(points) < kLooksPerFrame && index < columns * rows;
       ++index)
    points.push_back((Vec2(index % columns, index / columns) + 0.5f) * step);
  // The frame's looks go over the interface's canvases together, and over the room that buttons about to come will
  // take: a view chosen while a new task's card shows must not leave the map's things where its row then comes in.
  if (!points.empty()) {
    const std::vector<Rect> coming = RoomToComeUnder(within);
    const std::vector<bool> hits = platform::Canvas::HitsBesides(points, camera.Get(), within);
    for (size_t look = 0; look < points.size(); ++look) {
      looks.push_back(hits[look] ||
                      std::ranges::any_of(coming, [&](const Rect& part) { return part.Contains(points[look]); }));
    }
  }
  if (std::ssize(looks) < columns * rows) return;

  const std::vector<Rect> parts = (*frameArea)();
  if (parts.empty()) return StopFraming();
  const std::optional<Vec2> to = !lookingThrough && OnButton(screen / 2.0f)
                                     ? std::nullopt
                                     : ClearPlace(parts, frameSight ? frameSight() : std::vector<Place>());
  if (!to) return wait();
  framed = *frameArea;
  framedSight = frameSight;
  framedSize = screen;
  framedParts = HUDManager::GetInstance().ScreenParts();
  looks.clear();
  frameArea.reset();
  frameBehind.clear();
  frameThrough = false;
  if (glm::distance(*to, Position()) < 1e-3f) return;
  if (std::exchange(lookingThrough, false)) return MoveTo(*to);
  // Over the open map the player may be reaching for something on the screen: a long slide would take it from under
  // the finger, so the view slides only a little, and stays where the player has it rather than go further.
  const Vec2 slide = Vec2(camera->WorldToScreenPoint({*to, 0})) - Vec2(camera->WorldToScreenPoint({Position(), 0}));
  if (glm::length(slide) > kLongestSlide * std::min(screen.x, screen.y)) {
    framed.reset();
    return;
  }
  frameTween = platform::TweenMove(camera->GetNode(), {*to, cameraZ}, kFrameTime)
                   .SetEase(platform::Ease::InOutSine)
                   .SetTarget(camera.Get());
}

// Where the camera's centre may go, within the extents and by the shortest pan, so that the first part of the world
// lies on the screen with no button of the interface over it or beside it, by the looks over the screen, and with it
// each of the others, in their order, that can stand clear under the same pan as all that came before; a button may
// stand between two of them. What is left out goes past the screen's edge rather than under a button, where a pan
// that shows as much allows it. Where nowhere is clear enough for the whole first part, its middle comes as close as
// it may to the middle of the screen. Nothing while a window lies over the map.
std::optional<Vec2> CameraController::ClearPlace(const std::vector<Rect>& world,
                                                 const std::vector<Place>& sight) const {
  const Vec2 screen = platform::Screen::Size();
  const int columns = looksSize.x;
  const int rows = looksSize.y;
  const Vec2 step = screen / Vec2(columns, rows);
  // How many looks fell on a button, in the block of looks below and left of each one.
  std::vector<int> covered((columns + 1) * (rows + 1), 0);
  const auto at = [columns](int column, int row) { return row * (columns + 1) + column; };
  int hits = 0;
  for (int row = 0; row < rows; ++row) {
    for (int column = 0; column < columns; ++column) {
      const int button = looks[row * columns + column] ? 1 : 0;
      hits += button;
      covered[at(column + 1, row + 1)] =
          button + covered[at(column, row + 1)] + covered[at(column + 1, row)] - covered[at(column, row)];
    }
  }
  if (1.0f - static_cast<float>(hits) / static_cast<float>(columns * rows) < kLeastClearShare) return std::nullopt;

  // The looks that fall inside a part of the screen, and whether one of them is on a button.
  const auto clear = [&](const Rect& part) {
    const int left = std::max(0, static_cast<int>(std::ceil(part.x / step.x - 0.5f)));
    const int right = std::min(columns - 1, static_cast<int>(std::floor(part.Max().x / step.x - 0.5f)));
    const int bottom = std::max(0, static_cast<int>(std::ceil(part.y / step.y - 0.5f)));
    const int top = std::min(rows - 1, static_cast<int>(std::floor(part.Max().y / step.y - 0.5f)));
    if (left > right || bottom > top) return true;
    return covered[at(right + 1, top + 1)] - covered[at(left, top + 1)] - covered[at(right + 1, bottom)] +
               covered[at(left, bottom)] ==
           0;
  };
  const Vec2 origin(camera->ScreenToWorldPoint({0, 0, 0}));
  const Vec2 alongX = Vec2(camera->ScreenToWorldPoint({1, 0, 0})) - origin;
  const Vec2 alongY = Vec2(camera->ScreenToWorldPoint({0, 1, 0})) - origin;
  const Vec2 from = Position();
  // The camera's centre once the area has moved by so many pixels on the screen.
  const auto centreFor = [&](Vec2 shift) { return from - shift.x * alongX - shift.y * alongY; };
  const auto inBounds = [&](Vec2 centre) { return glm::distance(Clamp(centre, 0), centre) < 1e-3f; };

  const auto onScreen = [&](const Rect& part) {
    const Vec2 low(camera->WorldToScreenPoint({part.Min(), 0}));
    const Vec2 high(camera->WorldToScreenPoint({part.Max(), 0}));
    return Rect::FromCorners(glm::min(low, high), glm::max(low, high));
  };
  const Rect inside = Rect::FromCorners(Vec2(kEdge), screen - Vec2(kEdge));
  // The looks fall a sample apart, so that a small button, as the settings' gear, may reach well into a part between
  // two rows of them: the part must also lie on none of the buttons over the map, as they stand. Behind windows the
  // screen's own buttons are the ones that will stand over the map once they are put away.
  const std::vector<Rect> buttons = HUDManager::GetInstance().ScreenParts();
  const auto fits = [&](const Rect& part, Vec2 shift) {
    const Rect moved{part.x + shift.x, part.y + shift.y, part.width, part.height};
    if (moved.x < inside.x || moved.y < inside.y || moved.Max().x > inside.Max().x || moved.Max().y > inside.Max().y)
      return false;
    return clear({moved.x - kClearance, moved.y - kClearance, moved.width + 2 * kClearance,
                  moved.height + 2 * kClearance}) &&
           std::ranges::none_of(buttons, [&](const Rect& button) { return button.Overlaps(moved); }) &&
           inBounds(centreFor(shift));
  };
  // What the player sees in the clear before the pan, of the places asked to be kept in sight.
  const PanCover cover(screen, looksSize, looks, kEdge);
  std::vector<PanCover::Point> kept;
  std::vector<PanCover::Point> keptActed;
  // And of those, the ones that a pan would leave under a button, rather than take off the screen.
  std::vector<PanCover::Point> anywhere;
  for (const Place& each : sight) {
    const PanCover::Point point{Vec2(camera->WorldToScreenPoint({each.at, 0})), true};
    if (cover.Hidden({point}, Vec2(0)) != 0) continue;
    (each.acted ? keptActed : kept).push_back(point);
    anywhere.push_back({point.at, false});
  }
  // One place the player acts on outweighs all the others.
  const int actedWeight = static_cast<int>(kept.size()) + 1;
  // Every place on the screen, by half a look at a time, the shortest pan first; where it stands already first of all.
  const Vec2 grain = step / 2.0f;
  const Rect whole{0, 0, screen.x, screen.y};
  // Of the pans that bring the first part whole and clear: those that bring clear with it the most of the others, in
  // their order, each standing clear under the same pan as those before it (a button may stand between two of them);
  // then those that leave the fewest of the rest on the screen, cut by its edge or under a button, rather than past
  // its edge; then those that leave the fewest of the places hidden; then the shortest.
  const auto choose = [&](const std::vector<Rect>& parts) -> std::optional<Vec2> {
    const Rect& first = parts.front();
    // Where all of it stands clear already, nothing that the player saw in the clear is hidden by staying.
    if (std::ranges::all_of(parts, [&](const Rect& part) { return fits(part, Vec2(0)); })) return Vec2(0);
    std::vector<float> xs;
    std::vector<float> ys;
    for (float x = inside.x; x + first.width <= inside.Max().x; x += grain.x) xs.push_back(x - first.Min().x);
    for (float y = inside.y; y + first.height <= inside.Max().y; y += grain.y) ys.push_back(y - first.Min().y);
    constexpr size_t kStay = std::numeric_limits<size_t>::max();
    struct Pan {
      Vec2 shift;
      size_t index;
    };
    std::vector<Pan> pans;
    pans.reserve(xs.size() * ys.size() + 1);
    pans.push_back({Vec2(0), kStay});
    for (size_t x = 0; x < xs.size(); ++x) {
      for (size_t y = 0; y < ys.size(); ++y) pans.push_back({{xs[x], ys[y]}, x * ys.size() + y});
    }
    std::sort(pans.begin() + 1, pans.end(), [](const Pan& a, const Pan& b) {
      return std::tuple(SqrLength(a.shift), a.shift.x, a.shift.y) <
             std::tuple(SqrLength(b.shift), b.shift.x, b.shift.y);
    });
    // The places hidden by every pan of the grid, counted at once, the one the player acts on outweighing the others.
    std::vector<int> grid;
    if (!kept.empty() || !keptActed.empty()) {
      grid.assign(xs.size() * ys.size(), 0);
      if (!keptActed.empty()) {
        const std::vector<int> hidden = cover.Hidden(keptActed, xs, ys);
        for (size_t each = 0; each < hidden.size(); ++each) grid[each] += hidden[each] * actedWeight;
      }
      if (!kept.empty()) {
        const std::vector<int> hidden = cover.Hidden(kept, xs, ys);
        for (size_t each = 0; each < hidden.size(); ++each) grid[each] += hidden[each];
      }
    }
    const std::vector<int> underAButton = anywhere.empty() ? std::vector<int>() : cover.Hidden(anywhere, xs, ys);
    const auto underBy = [&](const Pan& pan) {
      if (anywhere.empty()) return 0;
      return pan.index != kStay ? underAButton[pan.index] : cover.Hidden(anywhere, pan.shift);
    };
    const auto hiddenBy = [&](const Pan& pan) {
      if (grid.empty()) return 0;
      if (pan.index != kStay) return grid[pan.index];
      return (keptActed.empty() ? 0 : cover.Hidden(keptActed, pan.shift) * actedWeight) +
             (kept.empty() ? 0 : cover.Hidden(kept, pan.shift));
    };
    std::optional<Vec2> best;
    std::vector<bool> bestClear;
    int bestLeft = 0;
    int bestHidden = 0;
    std::vector<bool> clearOnes(parts.size() - 1);
    for (const Pan& pan : pans) {
      if (!fits(first, pan.shift)) continue;
      int left = 0;
      for (size_t more = 1; more < parts.size(); ++more) {
        const Rect& part = parts[more];
        clearOnes[more - 1] = fits(part, pan.shift);
        if (!clearOnes[more - 1] &&
            Rect{part.x + pan.shift.x, part.y + pan.shift.y, part.width, part.height}.Overlaps(whole))
          ++left;
      }
      left += underBy(pan);
      // Lexical order, clear before not: the earlier part that stands clear outweighs every later one.
      if (best) {
        if (clearOnes < bestClear) continue;
        if (clearOnes == bestClear && (left > bestLeft || (left == bestLeft && hiddenBy(pan) >= bestHidden))) continue;
      }
      best = pan.shift;
      bestClear = clearOnes;
      bestLeft = left;
      bestHidden = hiddenBy(pan);
      if (bestLeft == 0 && bestHidden == 0 && std::ranges::all_of(bestClear, std::identity())) break;
    }
    return best;
  };

  // The first part whole, with the others that stand clear beside it; or else a look's square round its middle.
  std::vector<Rect> parts;
  parts.reserve(world.size());
  for (const Rect& part : world) parts.push_back(onScreen(part));
  if (const std::optional<Vec2> shift = choose(parts)) return centreFor(*shift);
  const Rect first = parts.front();
  parts.front() = {first.Center().x - step.x, first.Center().y - step.y, 2 * step.x, 2 * step.y};
  if (const std::optional<Vec2> near = choose(parts)) return centreFor(*near);
  return Clamp(centreFor(screen / 2.0f - first.Center()), 0);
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
