#pragma once

#include "platform/input/pointer_event.h"
#include "platform/scene/component.h"

namespace fern {

namespace platform {
class ScrollView;
}

// Lets a list scroll from one of its items, and tells the item whether it is being dragged.
class ScrollDrag : public platform::Component, public platform::IDragHandler {
 public:
  void Describe(platform::Fields& fields) override;

  void OnBeginDrag(platform::PointerEvent& pointer) override;
  void OnDrag(platform::PointerEvent& pointer) override;
  void OnEndDrag(platform::PointerEvent& pointer) override;

  Ref<platform::ScrollView> scrollRect;
  bool HasDrag = false;
};

}  // namespace fern
