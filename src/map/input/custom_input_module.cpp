/*
 * Turns two touches on the same pinch receiver into begin, pinch and end calls, and passes touches
 * to the ordinary press, click and drag handling while no pinch holds them back. ProcessTouches
 * first drops fingers that are gone, then brings m_pinchFingers up to date, then decides whether a
 * pinch begins or goes on. Pointers are processed last, because that decision settles whether they
 * are held back.
 */
#include "map/input/custom_input_module.h"

#include <algorithm>

#include "map/input/pinch_event_data.h"
#include "platform/input/handlers.h"
#include "platform/input/input.h"
#include "platform/scene/fields.h"

namespace fern {

using platform::Touch;

// Reads the module's live finger list instead of keeping positions, so one object serves pinch
// after pinch, but it must not outlive the module.
class CustomInputModule::PinchEventDataImpl : public PinchEventData {
 public:
  explicit PinchEventDataImpl(const CustomInputModule& module) : m_inputModule(&module) {}

  Vec2 GetCurrentPinchPos(int finger) const override { return Finger(finger).position; }
  Vec2 GetLastPinchPos(int finger) const override { return Finger(finger).lastPosition; }

 private:
  // The index is a place in the list, 0 or 1 during a two-finger pinch, not a fingerId; at()
  // throws when it is out of range.
  const PinchFinger& Finger(int finger) const { return m_inputModule->m_pinchFingers.at(finger); }

  const CustomInputModule* m_inputModule;
};

void CustomEventHandlers::ExecuteBeginPinch(const Ref<platform::Node>& target, const PinchEventData& pinch) {
  platform::SendToHandlers(target, &IPinchHandler::OnBeginPinch, pinch);
}

void CustomEventHandlers::ExecutePinch(const Ref<platform::Node>& target, const PinchEventData& pinch) {
  platform::SendToHandlers(target, &IPinchHandler::OnPinch, pinch);
}

void CustomEventHandlers::ExecuteEndPinch(const Ref<platform::Node>& target, const PinchEventData& pinch) {
  platform::SendToHandlers(target, &IPinchHandler::OnEndPinch, pinch);
}

void CustomInputModule::Describe(platform::Fields& fields) {
  InputModule::Describe(fields);
  fields("pinchThreshold", pinchThreshold);
}

void CustomInputModule::OnEnable() {
  InputModule::OnEnable();
  m_pinchEventData = Make<PinchEventDataImpl>(*this);
}

void CustomInputModule::OnDisable() {
  InputModule::OnDisable();
  // Must come before the list is cleared, since the end is sent only while two fingers are listed.
  EndPinch();
  m_pinchFingers.clear();
  m_pinchTarget = nullptr;
}

void CustomInputModule::ProcessTouches() {
  std::vector<Touch> touches;
  for (const Touch& touch : platform::Input::Touches()) touches.push_back(touch);
  // A pinch finger that is gone from this frame has lifted.
  for (size_t finger = m_pinchFingers.size(); finger-- > 0;) {
    // Runs from the last index down because a release erases its entry: if fingers 0 and 1 are
    // both gone, erasing 1 leaves 0 in place.
    if (std::ranges::none_of(touches,
                             [&](const Touch& touch) { return touch.fingerId == m_pinchFingers[finger].fingerId; })) {
      OnTouchFingerReleased(finger);
    }
  }

  bool moved = false;
  std::vector<TouchEventData> events;
  for (const Touch& touch : touches) {
    platform::PointerEvent& pointer = PointerFor(touch);
    AimAtCatcher(pointer);
    const TouchEventData& event =
        events.emplace_back(&pointer, touch.phase == platform::TouchPhase::Began, touch.Lifted());
    const auto found = std::ranges::find(m_pinchFingers, touch.fingerId, &PinchFinger::fingerId);
    if (found != m_pinchFingers.end() && event.released) {
      OnTouchFingerReleased(found - m_pinchFingers.begin());
    } else if (event.pressed) {
      const Ref<platform::Node> receiver = platform::FindHandler<IPinchHandler>(pointer.currentHit.node);
      // The touch is already in events, so it still gets ordinary handling below.
      if (!receiver) continue;
      if (!m_pinchTarget) m_pinchTarget = receiver;
      if (m_pinchTarget == receiver) {
        m_pinchFingers.push_back({touch.fingerId, touch.position, touch.position});
      }
      if (m_pinchFingers.size() == 2) {
        // Stays fixed while the fingers move, so slow movement adds up: with a threshold of 10 and
        // fingers landing 200 apart, the pinch begins at 210 or 190.
        m_lastPinchDistance = glm::distance(m_pinchFingers[0].position, m_pinchFingers[1].position);
      }
    } else if (found != m_pinchFingers.end() && touch.position != found->lastPosition) {
      // A finger that stops counts as moved once more, with the distance unchanged.
      found->lastPosition = found->position;
      found->position = touch.position;
      moved = true;
    }
  }

  if (m_pinchFingers.size() == 2) {
    if (!m_pinching && moved) {
      const float distance = glm::distance(m_pinchFingers[0].position, m_pinchFingers[1].position);
      if (std::abs(distance - m_lastPinchDistance) >= pinchThreshold) {
        m_pinching = true;
        CustomEventHandlers::ExecuteBeginPinch(m_pinchTarget, *m_pinchEventData);
        // The presses made before the pinch began must not end as clicks.
        for (const TouchEventData& event : events) CancelPress(*event.pointer);
      }
    } else if (moved && m_pinching) {
      CustomEventHandlers::ExecutePinch(m_pinchTarget, *m_pinchEventData);
    }
  }

  // Taken after releases are counted, so when one of two fingers lifts, both go through
  // ProcessPointer again in that same frame.
  const bool suspended = m_pinching || m_pinchFingers.size() > 1;
  for (const TouchEventData& event : events) {
    if (suspended) {
      // A lift is always delivered, so that whoever follows that finger lets it go.
      if (!event.released) continue;
      ProcessPress(*event.pointer, false, true);
      RemovePointer(*event.pointer);
    } else {
      ProcessPointer(*event.pointer, event.pressed, event.released);
    }
  }
}

void CustomInputModule::AimAtCatcher(platform::PointerEvent& pointer) const {
  if (!pointer.currentHit.isWidget) pointer.currentHit.node = &GetNode();
}

void CustomInputModule::OnTouchFingerReleased(size_t finger) {
  // Comes before the erase, so that the handler of the end can still read both fingers.
  EndPinch();
  m_pinchFingers.erase(m_pinchFingers.begin() + static_cast<std::ptrdiff_t>(finger));
  if (m_pinchFingers.empty()) m_pinchTarget = nullptr;
}

void CustomInputModule::EndPinch() {
  if (!m_pinching) return;
  m_pinching = false;
  if (m_pinchEventData && m_pinchFingers.size() == 2) {
    CustomEventHandlers::ExecuteEndPinch(m_pinchTarget, *m_pinchEventData);
  }
}

void CustomInputModule::CancelPress(platform::PointerEvent& pointer) {
  pointer.eligibleForClick = false;
  ExitAll(pointer);
}

}  // namespace fern
