#pragma once

#include <cstdint>

#include "core/bus/subscriptions.h"
#include "platform/input/pointer_event.h"
#include "platform/scene/component.h"
#include "platform/widgets/widget.h"

namespace fern {

namespace platform {
class Control;
class EventTrigger;
class ScrollView;
}  // namespace platform

// Lets a drag that starts on a button in a list scroll the list, and keeps the button from firing when the finger that
// dragged is lifted. Its node must carry an event trigger.
class ButtonScroll : public platform::Component {
 public:
  // Gives the button back its own interactable flag, as if every finger had lifted.
  void ForceStop();

 private:
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;

  void OnBeginDrag(platform::PointerEvent& pointer);
  void OnDrag(platform::PointerEvent& pointer);
  void OnEndDrag(platform::PointerEvent& pointer);
  void OnSystemPause(bool paused, int64_t away);

  Ref<platform::ScrollView> scrollView;
  Ref<platform::EventTrigger> m_eventTrigger;
  Ref<platform::Control> m_selectable;
  bool tempInteractable = false;
  int fingerCount = 0;
  Subscriptions subscriptions;
};

// Hands the drags that start on its node to a scroll view, unchanged.
class UIBtnGrag : public platform::Widget, public platform::IDragHandler {
 public:
  void OnBeginDrag(platform::PointerEvent& pointer) override;
  void OnDrag(platform::PointerEvent& pointer) override;
  void OnEndDrag(platform::PointerEvent& pointer) override;
  void Describe(platform::Fields& fields) override;

  Ref<platform::ScrollView> scrollRect;
};

}  // namespace fern
