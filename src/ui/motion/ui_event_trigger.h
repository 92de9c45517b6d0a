/*
 * Collects listeners in an event that a click on the widget fires, so one listener can serve many
 * nodes and tell them apart by its argument.
 */
#pragma once

#include "base/event.h"
#include "platform/input/pointer_event.h"
#include "platform/widgets/widget.h"

namespace fern {

// Tells its listeners which node was tapped.
class UIEventTrigger : public platform::Widget, public platform::IClickHandler {
 public:
  void AddListener(const Action<platform::Node&>& listener) { onClickListener.Add(listener); }
  void RemoveListener(const Action<platform::Node&>& listener) { onClickListener.Remove(listener); }

  void OnPointerClick(platform::PointerEvent& pointer) override;
  bool CatchesHits() const override { return Bare(); }

  // Public, so it can also be reached without the two methods above.
  Event<void(platform::Node&)> onClickListener;
};

}  // namespace fern
