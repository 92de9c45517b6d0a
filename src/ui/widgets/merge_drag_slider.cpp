/*
 * Turns the raw events of a slider and its trigger into three callbacks for the owner, and glides
 * the slider when code sets it. Start wires the handlers, so nothing is reported before it has
 * run. A press clears m_hasInvokeSliderLogic and the first end of drag sets it, which keeps later
 * ends of the same press silent.
 */
#include "ui/widgets/merge_drag_slider.h"

#include <cmath>

#include "platform/motion/tweens.h"
#include "platform/scene/fields.h"
#include "platform/scene/node.h"
#include "platform/widgets/event_trigger.h"
#include "platform/widgets/slider.h"

namespace fern {

using platform::PointerEvent;
using platform::TriggerType;

void MergeDragSlider::Describe(platform::Fields& fields) {
  Component::Describe(fields);
  fields("slider", slider);
  fields("eventTrigger", eventTrigger);
}

// Entries that the template put on the trigger give way to these three.
void MergeDragSlider::Start() {
  if (!slider) slider = GetNode().GetComponent<platform::Slider>();
  if (!eventTrigger) eventTrigger = GetNode().GetComponent<platform::EventTrigger>();
  if (eventTrigger) {
    // The whole list is replaced, not added to, so entries set before Start are lost.
    eventTrigger->entries = {{TriggerType::EndDrag, {this, &MergeDragSlider::OnSliderEndDragCB}},
                             {TriggerType::PointerClick, {this, &MergeDragSlider::OnSliderPointerClickCB}},
                             {TriggerType::PointerDown, {this, &MergeDragSlider::OnSliderPointerDownCB}}};
  }
  if (slider) slider->onValueChanged.Add({this, &MergeDragSlider::OnSliderValueChangedCB});
}

void MergeDragSlider::OnSliderPointerDownCB(PointerEvent&) { m_hasInvokeSliderLogic = false; }

void MergeDragSlider::OnSliderEndDragCB(PointerEvent& pointer) {
  if (m_hasInvokeSliderLogic) return;
  if (OnSliderEndDrag_Gesture) OnSliderEndDrag_Gesture(pointer, GetSliderValue());
  m_hasInvokeSliderLogic = true;
}

void MergeDragSlider::OnSliderPointerClickCB(PointerEvent& pointer) {
  // The flag is not consulted here, so a click is reported even if this press has already reported
  // a drag.
  if (OnSliderPointerClick_Gesture) OnSliderPointerClick_Gesture(pointer, GetSliderValue());
}

void MergeDragSlider::OnSliderValueChangedCB(float value) {
  if (OnSliderValueChanged) OnSliderValueChanged(value);
}

void MergeDragSlider::SetSliderValue_UI(float value, const Action<>& onSliderEnd_Logic) {
  // With the slider at 0.5, a value of 0.505 completes at once, while 0.6 glides. Having no slider
  // also completes at once, so a caller waiting for the end is not left hanging.
  if (!slider || std::abs(value - slider->Value()) < kNear) {
    if (onSliderEnd_Logic) onSliderEnd_Logic();
    return;
  }
  // The running glide stops first, or two tweens would pull the same slider towards different
  // values.
  if (m_tweenSlider.IsPlaying()) m_tweenSlider.Kill();
  m_tweenSlider = platform::TweenValue(*slider, value, kGlideSeconds).SetTarget(this).OnComplete(onSliderEnd_Logic);
}

float MergeDragSlider::GetSliderValue() const { return slider ? slider->Value() : 0; }

}  // namespace fern
