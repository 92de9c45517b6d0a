#include "map/input/gesture_dispatcher.h"

#include <algorithm>
#include <iterator>
#include <vector>

#include "core/game_constants.h"
#include "core/game_server.h"
#include "merge/normal_article.h"
#include "platform/app/clock.h"
#include "platform/draw/camera.h"
#include "platform/draw/renderer.h"
#include "platform/input/hit_test.h"
#include "platform/scene/fields.h"
#include "platform/scene/node.h"
#include "sprites/creatures/character_sprite.h"
#include "sprites/sprite_proxy.h"

namespace fern {

namespace {

// How far past what a drifter draws a fingertip still takes it, in logical pixels: about a third of a fingertip.
constexpr float kFingerReach = 28;

// How far to each side of the finger a gap in a picture is still bridged by it, in logical pixels: half a third of a
// fingertip, so that a gap up to that third wide counts as the picture's own.
constexpr float kGapReach = kFingerReach / 2;

// Whether the finger is on what the hit draws as the player sees it: on its picture, or in a gap within it, with the
// picture on both sides of the finger close by, along the row or along the column. A grain's stalk and its loose
// kernels, or a sprig's leaves, read as one figure, and a press between them is a press on it; a bare corner of its
// box, with the picture on one side only, is not.
bool OnFigure(const platform::Hit& hit, Vec2 screenPosition) {
  if (platform::ShowsAt(hit, screenPosition)) return true;
  constexpr int kSteps = 4;
  for (const Vec2 axis : {Vec2(1, 0), Vec2(0, 1)}) {
    bool before = false;
    bool after = false;
    for (int k = 1; k <= kSteps && !(before && after); ++k) {
      const Vec2 offset = axis * (kGapReach * static_cast<float>(k) / kSteps);
      before = before || platform::ShowsAt(hit, screenPosition - offset);
      after = after || platform::ShowsAt(hit, screenPosition + offset);
    }
    if (before && after) return true;
  }
  return false;
}

// What drifts over the map for the player to take (a balloon, a flotage), drawn within a fingertip of the point where
// nothing else takes the press: the nearest of them, or none. A finger aimed at a thing on its way lands beside it
// as often as on it, and there it would fall through to the clouds or the ground behind.
Ref<platform::Node> DrifterNear(const SpriteProxy& sprites, Vec2 screenPosition) {
  const Ref<platform::Camera> camera = platform::Camera::Main();
  if (!camera) return nullptr;
  Ref<platform::Node> nearest;
  float nearestDistance = 0;
  for (const int64_t type :
       {GameConstants::GAMEOBJECT_AIR_BALLOON, GameConstants::GAMEOBJECT_SPRITE_SCENE_INTERACTIVE}) {
    for (const Ptr<BaseSprite>& sprite : sprites.GetSpritesWithType(type)) {
      if (!sprite || sprite->MonitorDead()) continue;
      const Ref<platform::Node>& node = sprite->SpriteSceneObject();
      if (!node || !node->ActiveInHierarchy()) continue;
      std::optional<Rect> drawn;
      for (const Ref<platform::Renderer>& renderer : node->GetComponentsInChildren<platform::Renderer>()) {
        if (!renderer->IsActiveAndEnabled()) continue;
        const Vec2 a(camera->WorldToScreenPoint(Vec3(renderer->Bounds().Min(), 0)));
        const Vec2 b(camera->WorldToScreenPoint(Vec3(renderer->Bounds().Max(), 0)));
        const Rect seen = Rect::FromCorners(glm::min(a, b), glm::max(a, b));
        drawn =
            drawn ? Rect::FromCorners(glm::min(drawn->Min(), seen.Min()), glm::max(drawn->Max(), seen.Max())) : seen;
      }
      if (!drawn) continue;
      const Rect reach{drawn->x - kFingerReach, drawn->y - kFingerReach, drawn->width + 2 * kFingerReach,
                       drawn->height + 2 * kFingerReach};
      if (!reach.Contains(screenPosition)) continue;
      const float distance = glm::distance(drawn->Center(), screenPosition);
      if (!nearest || distance < nearestDistance) {
        nearest = node;
        nearestDistance = distance;
      }
    }
  }
  return nearest;
}

}  // namespace

void GestureDispatcher::Describe(platform::Fields& fields) {
  Component::Describe(fields);
  fields("doubleClickInterval", doubleClickInterval);
}

void GestureDispatcher::OnPointerDown(platform::PointerEvent& pointer) {
  if (firstPointer != kNoPointer) return;
  firstPointer = pointer.pointerId;
  pressObject = GetEventObject(pointer.position);
  onDown(pressObject.Get(), pointer.position);
  if (longPressEvents.try_emplace(pointer.pointerId, 0.0f).second) StartRoutine(this, WatchLongPress(&pointer));
}

void GestureDispatcher::OnPointerUp(platform::PointerEvent& pointer) {
  if (pointer.pointerId != firstPointer) return;
  // A release brings the click and the end of the drag in the same frame, and both belong to this finger.
  StartRoutine(this, ForgetPointer());
  onUp(pressObject.Get(), pointer.position);
  longPressEvents.erase(pointer.pointerId);
}

void GestureDispatcher::OnPointerClick(platform::PointerEvent& pointer) {
  if (pointer.pointerId != firstPointer || pointer.dragging) return;
  onClick(pressObject.Get(), pointer.position);

  const float now = platform::Clock::Time();
  if (now - clickTime > doubleClickInterval) {
    clickCount = 1;
    clickTime = now;
  } else if (clickCount++ != 0) {
    onDoubleClick(pressObject.Get(), pointer.position);
    clickCount = 0;
  } else {
    clickTime = now;
  }
}

void GestureDispatcher::OnBeginPinch(const PinchEventData& pinch) { onBeginPinch(pinch.currentFingerDistance()); }

void GestureDispatcher::OnPinch(const PinchEventData& pinch) { onPinch(pinch.currentFingerDistance()); }

void GestureDispatcher::OnEndPinch(const PinchEventData& pinch) { onEndPinch(pinch.currentFingerDistance()); }

void GestureDispatcher::OnDrag(platform::PointerEvent& pointer) {
  if (pointer.pointerId != firstPointer) return;
  if (HandDragBeneathMark(pointer)) return;
  onDrag(pressObject.Get(), pointer.position, pointer.delta);
}

// A mark takes taps, but it stands over cells: a drag that starts on it lifts the finger from the mark and presses what
// lies beneath where the finger landed, an article to take up or the ground to pan, and this step goes to that press
// alone, so that the next ones drag what it took up.
bool GestureDispatcher::HandDragBeneathMark(platform::PointerEvent& pointer) {
  const Ref<platform::Node> mark = pressObject;
  if (!mark || mark->Tag() != GameConstants::GAMEOBJECT_TAG_HUD) return false;
  onUp(mark.Get(), pointer.position);
  pressObject = GetEventObject(pointer.pressPosition, true);
  onDown(pressObject.Get(), pointer.pressPosition);
  return true;
}

void GestureDispatcher::OnEndDrag(platform::PointerEvent& pointer) {
  if (pointer.pointerId != firstPointer) return;
  onDrag(pressObject.Get(), pointer.position, Vec2(0));
  onDragEnd(pressObject.Get(), pointer.position);
}

// Hits come frontmost first, as they are drawn: by sorting layer, then by order, then the one lower on the map, and
// that one takes the press. An article's touch box is wider than its picture's outline, and a creature's reaches round
// its body, so where the finger is off the picture or the figure it yields to an article or bubble behind whose
// picture shows there: a sprig whose leaves reach into a garden basket's bare corner is picked, not the basket, and
// timber beside a passing beaver is picked, not the beaver. In a gap within the front's picture the finger is still on
// it: a grain drawn over the Market Bags is taken by a press between its stalk and its kernels, not the bags. Nothing
// else yields, and nothing else is yielded to: a bubble, a plot's mark or a widget takes a press anywhere on its box,
// and the ground, a tile, a backdrop or a picture of the sprite's own never draws a press away from it. Where nothing
// behind shows, the frontmost box still takes the press, as a thin sprig's does between its leaves. Where no sprite nor
// widget is under the finger, what drifts by within a fingertip of it takes the press, rather than the clouds or the
// ground behind.
Ref<platform::Node> GestureDispatcher::GetEventObject(Vec2 screenPosition, bool pastMarks) const {
  const std::vector<platform::Hit> hits = platform::HitTestAll(screenPosition);
  const auto first = std::ranges::find_if(hits, [this, pastMarks](const platform::Hit& hit) {
    const bool mark = hit.node && !hit.isWidget && hit.node->Tag() == GameConstants::GAMEOBJECT_TAG_HUD;
    return hit.node && hit.node.Get() != &GetNode() && !(pastMarks && mark);
  });
  const Ptr<SpriteProxy>& sprites = GameServer::GetInstance().spriteProxy;
  if (first == hits.end()) return sprites ? DrifterNear(*sprites, screenPosition) : nullptr;
  if (first->isWidget || !sprites) return first->node;
  const Ptr<BaseSprite> front = sprites->GetSprite(first->node);
  if (!front) {
    if (const Ref<platform::Node> drifter = DrifterNear(*sprites, screenPosition)) return drifter;
  }
  const bool yields = dynamic_cast<NormalArticle*>(front.Get()) || dynamic_cast<CharacterSprite*>(front.Get());
  if (!front || !yields || OnFigure(*first, screenPosition)) {
    return first->node;
  }
  // A sprite drawn in parts, as a creature's front and back figures, is seen where any of them shows.
  for (auto hit = std::next(first); hit != hits.end(); ++hit) {
    if (!hit->isWidget && hit->node && sprites->GetSprite(hit->node) == front && OnFigure(*hit, screenPosition))
      return first->node;
  }
  for (auto hit = std::next(first); hit != hits.end(); ++hit) {
    if (hit->isWidget || !hit->node || hit->node.Get() == &GetNode()) continue;
    const Ptr<BaseSprite> behind = sprites->GetSprite(hit->node);
    if (!behind || behind == front) continue;
    const bool pickable =
        dynamic_cast<NormalArticle*>(behind.Get()) || behind->IsType(GameConstants::GAMEOBJECT_SPRITE_BUBBLE);
    if (pickable && platform::ShowsAt(*hit, screenPosition)) return hit->node;
  }
  return first->node;
}

Routine GestureDispatcher::WatchLongPress(Ptr<platform::PointerEvent> pointer) {
  const int id = pointer->pointerId;
  while (true) {
    co_await NextFrame();
    const auto entry = longPressEvents.find(id);
    if (pointer->dragging || entry == longPressEvents.end()) co_return;
    entry->second += platform::Clock::DeltaTime();
    if (entry->second > kLongPressTime) {
      pointer->eligibleForClick = false;
      longPressEvents.erase(entry);
      onLongPress(pressObject.Get(), pointer->position);
      co_return;
    }
  }
}

Routine GestureDispatcher::ForgetPointer() {
  co_await EndOfFrame();
  firstPointer = kNoPointer;
}

}  // namespace fern
