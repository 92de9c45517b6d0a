/*
 * Shows a model's progress on a slider: Init finds the slider among the node's children, and
 * Refresh passes it the progress, doing nothing when the model or the slider is missing.
 */
#include "specials/thunder/hud_countdown_thunder.h"

#include "hud/core/hud_model.h"
#include "hud/parts/hud_slider.h"
#include "platform/scene/node.h"

namespace fern {

void HUDCountdownThunder::Init(const Ref<Node>& go) {
  HUDViewBase::Init(go);
  m_slider = go->GetComponentInChildren<HUDSlider>(true);
}

void HUDCountdownThunder::Refresh(const Ptr<HUDModelBase>& newModel) {
  HUDViewBase::Refresh(newModel);
  if (const Ptr<HUDModel> timer = HudModel()) SetSliderValue(timer->progressArgs.progress);
}

void HUDCountdownThunder::SetSliderValue(float value) {
  if (m_slider) m_slider->Value = value;
}

}  // namespace fern
