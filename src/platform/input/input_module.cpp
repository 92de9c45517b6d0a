#include "platform/input/input_module.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "platform/app/clock.h"
#include "platform/draw/camera.h"
#include "platform/input/handlers.h"
#include "platform/scene/node.h"

namespace fern::platform {
namespace {

bool pressesBlocked = false;

// The last press that reached something of the interface: where and when, and the button or widget that it reached.
struct LastTap {
  Vec2 position;
  float time = 0;
  Ref<Node> target;
  bool onWidget = false;
};

LastTap& Last() {
  static LastTap last;
  return last;
}

struct HeldButton {
  Ref<Node> button;
  float since = 0;         // the last press that it dropped, or when it was held
  float until = 0;         // the time before which it takes no press, burst or not
  bool untilSeen = false;  // a card that takes a press only once it has stood a while untouched
  float latest = 0;        // and that waits no longer than this
};

std::vector<HeldButton>& HeldButtons() {
  static std::vector<HeldButton> held;
  return held;
}

// Where a window stood that shut, and when the last press came there.
struct ShutArea {
  Rect screenRect;
  float since = 0;
};

std::vector<ShutArea>& ShutAreas() {
  static std::vector<ShutArea> areas;
  return areas;
}

// The player's taps in a row, each within a burst's time of the one before: when the last came, and whether the first
// reached the map rather than the interface.
struct Tapping {
  float last = -1;
  bool onMap = false;
  float lastOnMap = -1;  // the last press that reached the map itself
};

Tapping& Taps() {
  static Tapping taps;
  return taps;
}

std::vector<Ref<InputModule>>& EnabledModules() {
  static std::vector<Ref<InputModule>> modules;
  return modules;
}

InputModule& CurrentModule() {
  static auto* plain = new InputModule();
  return EnabledModules().empty() ? *plain : *EnabledModules().back();
}

}  // namespace

void InputModule::ProcessFrame() {
  InputModule& module = CurrentModule();
  module.ReleaseLostPointers();
  module.ProcessTouches();
  if (Input::WheelDelta() == 0) return;
  const Ref<Node> scroller = FindHandler<IWheelHandler>(HitTest(Input::PointerPosition()).node);
  SendToHandlers(scroller, &IWheelHandler::OnWheel, Input::WheelDelta());
}

// A tap that closed a window or hid its button leaves nothing under the finger of what it meant. The quick taps after
// it, on the same spot or anywhere the window stood, would land on whatever lay beneath: another price under a
// purchase's confirmation, or a price that took the place of "Free". They are dropped until the burst is over, and a
// dropped tap keeps the burst going, however many of them the player makes.
bool InputModule::HoldsPressAt(Vec2 screenPosition) {
  return Held(screenPosition, FindHandler<IClickHandler>(HitTest(screenPosition).node), false);
}

bool InputModule::Held(Vec2 screenPosition, const Ref<Node>& clickTarget, bool pressing) {
  const float now = Clock::UnscaledTime();
  // A clock that started again (a new game in the same process) ends every burst.
  const auto over = [now](float since) { return now < since || now - since >= kBurstSeconds; };
  std::erase_if(HeldButtons(), [&](const HeldButton& held) {
    return !held.button || now < held.since || (over(held.since) && now >= held.until);
  });
  std::erase_if(ShutAreas(), [&](const ShutArea& area) { return over(area.since); });
  // A dropped press on a held button keeps it held, as it keeps a shut window's place.
  bool heldButton = false;
  for (HeldButton& held : HeldButtons()) {
    if (!clickTarget || (held.button != clickTarget && !clickTarget->IsChildOf(*held.button))) continue;
    heldButton = true;
    if (!pressing) continue;
    held.since = now;
    if (held.untilSeen) held.until = std::min(held.latest, std::max(held.until, now + kRestSeconds));
  }
  if (heldButton) return true;
  // Taps that began on the map are the player's on the map: a guide or a window that came and went in their midst
  // holds none of them, or a steady hand on a source would lose every tap after it.
  const Tapping& taps = Taps();
  if (taps.onMap && taps.last >= 0 && !over(taps.last)) return false;
  bool held = false;
  for (ShutArea& area : ShutAreas()) {
    if (!area.screenRect.Contains(screenPosition)) continue;
    held = true;
    if (pressing) area.since = now;
  }
  LastTap& last = Last();
  if (last.onWidget && !over(last.time) && SqrLength(screenPosition - last.position) <= kBurstRadius * kBurstRadius) {
    const Node* target = last.target.Get();
    if (!target || !target->ActiveInHierarchy()) {
      held = true;
      if (pressing) last.time = now;
    }
  }
  return held;
}

void InputModule::HoldPressesIn(const Rect& screenRect) {
  if (screenRect.width > 0 && screenRect.height > 0) ShutAreas().push_back({screenRect, Clock::UnscaledTime()});
}

float InputModule::SinceMapPress() {
  const float now = Clock::UnscaledTime();
  const float last = Taps().lastOnMap;
  // A clock that started again (a new game in the same process) has seen no press yet.
  return last < 0 || now < last ? now : now - last;
}

void InputModule::TakeNoTapsYet(const Ref<Node>& button) {
  if (button) HeldButtons().push_back({button, Clock::UnscaledTime()});
}

void InputModule::TakeNoTapsUntilSeen(const Ref<Node>& card) {
  const float now = Clock::UnscaledTime();
  if (card) HeldButtons().push_back({card, now, now + kSeenSeconds, true, now + kSeenLongest});
}

void InputModule::OnEnable() { EnabledModules().emplace_back(this); }

void InputModule::OnDisable() {
  std::erase(EnabledModules(), this);
  for (const Ptr<PointerEvent>& pointer : pointers.Values()) Cancel(*pointer);
}

void InputModule::ProcessTouches() {
  for (const Touch& touch : Input::Touches()) {
    ProcessPointer(PointerFor(touch), touch.phase == TouchPhase::Began, touch.Lifted());
  }
}

PointerEvent& InputModule::PointerFor(const Touch& touch) {
  Ptr<PointerEvent>& pointer = pointers.GetOrAdd(touch.fingerId);
  if (!pointer) {
    pointer = Make<PointerEvent>();
    pointer->pointerId = touch.fingerId;
    pointer->position = touch.position;
    pointer->fromWheel = touch.fromWheel;
  }
  pointer->delta = touch.position - pointer->position;
  pointer->position = touch.position;
  if (touch.phase == TouchPhase::Canceled) {
    pointer->currentHit = {};
  } else {
    // The wheel's fingers land on what the mouse points at, however far apart they are.
    pointer->currentHit = HitTest(touch.fromWheel ? Input::PointerPosition() : touch.position);
  }
  return *pointer;
}

void InputModule::ProcessPointer(PointerEvent& pointer, bool pressed, bool released) {
  ProcessPress(pointer, pressed, released);
  if (released) return RemovePointer(pointer);
  ProcessMove(pointer);
  ProcessDrag(pointer);
}

void InputModule::ProcessPress(PointerEvent& pointer, bool pressed, bool released) {
  if (pointer.fromWheel) return;
  if (pressed && !pressesBlocked) Press(pointer);
  if (released) Release(pointer);
}

void InputModule::Press(PointerEvent& pointer) {
  const Ref<Node> hit = pointer.currentHit.node;
  const float now = Clock::UnscaledTime();
  Tapping& taps = Taps();
  const bool newBurst = taps.last < 0 || now < taps.last || now - taps.last >= kBurstSeconds;
  const bool held = Held(pointer.position, FindHandler<IClickHandler>(hit), true);
  if (newBurst) taps.onMap = !held && hit && !pointer.currentHit.isWidget;
  taps.last = now;
  if (held) return;
  if (!hit || pointer.currentHit.camera == Camera::Main()) taps.lastOnMap = now;
  pointer.eligibleForClick = true;
  pointer.dragging = false;
  pointer.pressPosition = pointer.position;
  pointer.pressHit = pointer.currentHit;
  Enter(pointer, hit);

  pointer.clickTarget = FindHandler<IClickHandler>(hit);
  pointer.pressTarget = FindHandler<IPressHandler>(hit);
  if (!pointer.pressTarget) pointer.pressTarget = pointer.clickTarget;
  Last() = {pointer.position, Clock::UnscaledTime(), pointer.clickTarget ? pointer.clickTarget : hit,
            pointer.currentHit.isWidget};
  SendToHandlers(pointer.pressTarget, &IPressHandler::OnPointerDown, pointer);
  pointer.dragTarget = FindHandler<IDragHandler>(hit);
  SendToHandlers(pointer.dragTarget, &IDragHandler::OnPotentialDrag, pointer);
}

void InputModule::Release(PointerEvent& pointer) {
  SendToHandlers(pointer.pressTarget, &IPressHandler::OnPointerUp, pointer);
  if (pointer.eligibleForClick && FindHandler<IClickHandler>(pointer.currentHit.node) == pointer.clickTarget) {
    SendToHandlers(pointer.clickTarget, &IClickHandler::OnPointerClick, pointer);
  }
  if (pointer.dragging) SendToHandlers(pointer.dragTarget, &IDragHandler::OnEndDrag, pointer);

  pointer.eligibleForClick = false;
  pointer.dragging = false;
  pointer.pressTarget = nullptr;
  pointer.clickTarget = nullptr;
  pointer.dragTarget = nullptr;
  ExitAll(pointer);
}

void InputModule::ProcessMove(PointerEvent& pointer) {
  if (!pointer.fromWheel) Enter(pointer, pointer.currentHit.node);
}

void InputModule::ProcessDrag(PointerEvent& pointer) {
  if (!pointer.dragTarget || pointer.delta == Vec2(0)) return;
  if (!pointer.dragging) {
    if (SqrLength(pointer.position - pointer.pressPosition) < kDragThreshold * kDragThreshold) return;
    SendToHandlers(pointer.dragTarget, &IDragHandler::OnBeginDrag, pointer);
    pointer.dragging = true;
    if (pointer.pressTarget != pointer.dragTarget) {
      pointer.eligibleForClick = false;
      SendToHandlers(std::exchange(pointer.pressTarget, nullptr), &IPressHandler::OnPointerUp, pointer);
    }
  }
  SendToHandlers(pointer.dragTarget, &IDragHandler::OnDrag, pointer);
}

void InputModule::ExitAll(PointerEvent& pointer) { Enter(pointer, nullptr); }

void InputModule::Enter(PointerEvent& pointer, const Ref<Node>& node) {
  if (pointer.entered == node) return;
  const Ref<Node> left = std::exchange(pointer.entered, node);
  const auto sendUpTo = [&pointer](Ref<Node> from, const Ref<Node>& other, auto method) {
    while (from && !(other && other->IsChildOf(*from))) {
      SendToHandlers(std::exchange(from, from->Parent()), method, pointer);
    }
  };
  sendUpTo(left, node, &IHoverHandler::OnPointerExit);
  sendUpTo(node, left, &IHoverHandler::OnPointerEnter);
}

void InputModule::RemovePointer(const PointerEvent& pointer) { pointers.Remove(pointer.pointerId); }

// A subclass that skips a touch in the frame in which it lifts must not leave its press hanging.
void InputModule::ReleaseLostPointers() {
  for (const Ptr<PointerEvent>& pointer : pointers.Values()) {
    const auto touch = std::ranges::find(Input::Touches(), pointer->pointerId, &Touch::fingerId);
    if (touch == Input::Touches().end() || touch->phase == TouchPhase::Began) Cancel(*pointer);
  }
}

void InputModule::Cancel(PointerEvent& pointer) {
  RemovePointer(pointer);
  pointer.eligibleForClick = false;
  Release(pointer);
}

}  // namespace fern::platform
