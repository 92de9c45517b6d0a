#pragma once

#include "base/delegate.h"
#include "platform/input/pointer_event.h"
#include "platform/motion/tween.h"
#include "platform/scene/component.h"

namespace fern {

namespace platform {
class EventTrigger;
class Slider;
}  // namespace platform

// Serves a slider used as a switch: it reports the end of a drag once a press, and every tap, with the slider's value,
// and lets code move the slider with a short glide and say what happens when it arrives.
class MergeDragSlider : public platform::Component {
 public:
  void Describe(platform::Fields& fields) override;

  // At once, without touching the slider, when it is already within a hundredth of `value`. A second call while the
  // slider glides drops the first call's `onSliderEnd_Logic`.
  void SetSliderValue_UI(float value, const Action<>& onSliderEnd_Logic = {});
  float GetSliderValue() const;

  // This node's, unless the template names others.
  Ref<platform::Slider> slider;
  Ref<platform::EventTrigger> eventTrigger;
  Action<platform::PointerEvent&, float> OnSliderEndDrag_Gesture;
  Action<platform::PointerEvent&, float> OnSliderPointerClick_Gesture;
  Action<float> OnSliderValueChanged;

 private:
  static constexpr float kNear = 0.01f;
  static constexpr float kGlideSeconds = 0.18f;

  void Start() override;
  void OnSliderPointerDownCB(platform::PointerEvent& pointer);
  void OnSliderEndDragCB(platform::PointerEvent& pointer);
  void OnSliderPointerClickCB(platform::PointerEvent& pointer);
  void OnSliderValueChangedCB(float value);

  bool m_hasInvokeSliderLogic = false;  // this press has reported its end of drag
  platform::Tween m_tweenSlider;
};

}  // namespace fern
