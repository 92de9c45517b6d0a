/*
 * Rewrites the progress text each time the slider's value changes, once Start has added the
 * listener.
 */
#include "ui/widgets/merge_slider.h"

#include "base/format.h"
#include "base/numbers.h"
#include "platform/scene/fields.h"
#include "platform/widgets/text.h"

namespace fern {

void MergeSlider::Describe(platform::Fields& fields) {
  Slider::Describe(fields);
  fields("ProgressText", ProgressText);
  fields("TotleValue", TotleValue);
  fields("IsFloot", IsFloot);
}

void MergeSlider::Start() {
  Slider::Start();
  onValueChanged.Add({this, &MergeSlider::OnValueChanged});
}

void MergeSlider::OnValueChanged(float share) {
  if (!ProgressText) return;
  // A total takes precedence over IsFloot. Rounding is always down: a total of 7 at 0.5 gives 3.5
  // and shows "3/7".
  if (TotleValue != 0) {
    ProgressText->SetText(Format("{0}/{1}", FloorToInt(TotleValue * share), TotleValue));
  } else if (IsFloot) {
    // A share of 0.4567 becomes 456, then 45.6%; without IsFloot it shows 45%.
    ProgressText->SetText(Format("{0:0.#}%", FloorToInt(share * 1000) / 10.0f));
  } else {
    ProgressText->SetText(Format("{0}%", FloorToInt(share * 100)));
  }
}

}  // namespace fern
