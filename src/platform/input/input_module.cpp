#include "platform/input/input_module.h"

#include <algorithm>
#include <utility>

#include "platform/input/handlers.h"

namespace fern::platform {
namespace {

bool pressesBlocked = false;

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
  pointer.eligibleForClick = true;
  pointer.dragging = false;
  pointer.pressPosition = pointer.position;
  pointer.pressHit = pointer.currentHit;
  Enter(pointer, hit);

  pointer.clickTarget = FindHandler<IClickHandler>(hit);
  pointer.pressTarget = FindHandler<IPressHandler>(hit);
  if (!pointer.pressTarget) pointer.pressTarget = pointer.clickTarget;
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
