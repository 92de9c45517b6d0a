#pragma once

#include "platform/scene/component.h"

namespace fern {

namespace platform {
class ScrollBar;
class Slider;
}  // namespace platform

// Put on a slider beside the contact form's text: it moves with the scroll bar "Scrollbar" under the same parent, the
// other way up, and drives it in turn.
class UIContactUSControlSlider : public platform::Component {
 protected:
  void Awake() override;

 private:
  void OnSliderChanged(float value);
  void OnScrollbarChanged(float value);

  Ref<platform::Slider> m_slider;
  Ref<platform::ScrollBar> m_scrollbar;
  bool m_following = false;  // each side's change comes back from the other
};

}  // namespace fern
