#include "merge/drops/views/hud_time_drop.h"

#include "hud/parts/hud_slider.h"

namespace fern {

void HUDTimeDrop::Init(const Ref<Node>& go) {
  HUDViewBase::Init(go);
  if (const Ref<Node> bar = TryChild("sprite_Slider")) m_slider = bar->GetComponent<HUDSlider>();
}

void HUDTimeDrop::Refresh(const Ptr<HUDModelBase>& newModel) {
  HUDViewBase::Refresh(newModel);
  const Ptr<HUDModel> time = HudModel();
  if (!time) return;
  const ProgressArgs& progress = time->progressArgs;
  // Under a second in all there is nothing to wait for: the bar stands full.
  SetSliderValue(progress.totalNum >= 1 ? 1 - static_cast<float>(progress.currentNum) / progress.totalNum : 1);
}

void HUDTimeDrop::OnDestroy() {
  HUDViewBase::OnDestroy();
  m_slider = nullptr;
}

void HUDTimeDrop::SetSliderValue(float value) {
  if (m_slider) m_slider->Value = value;
}

}  // namespace fern
