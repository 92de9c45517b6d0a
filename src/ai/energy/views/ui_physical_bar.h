#pragma once

#include <optional>

#include "platform/text/text_style.h"
#include "ui/core/ui_element.h"

namespace fern {

// Drives a copy of the template of its name: the level energy, the wait for its next point, and the way to the level
// race's shop.
class UIPhysicalBar : public UIElement {
 public:
  explicit UIPhysicalBar(const Ref<Node>& node);

  // Once a frame, from the window that holds it.
  void Update() const;

 private:
  mutable std::optional<platform::Underlay> authoredOutline;  // the count's own, before an over-cap one replaced it
};

}  // namespace fern
