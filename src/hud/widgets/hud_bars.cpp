/*
 * Feeds bar widgets from their HUD model. Init finds the slider, and each Refresh lets the base
 * class take the new model before reading progressArgs back through HudModel. The health bar
 * passes counts, and the others pass a fraction.
 */
#include "hud/widgets/hud_bars.h"

#include "hud/parts/hud_slider.h"

namespace fern {

void HUDBar::Init(const Ref<Node>& go) {
  HUDViewBase::Init(go);
  m_slider = TryGet<HUDSlider>("sprite_Slider");
}

void HUDBar::SetSlider(int total, int current) const {
  // This also keeps the division below from a zero total.
  if (!m_slider || total <= 0) return;
  m_slider->SetTotleNum(total);
  // A current of 3 and a total of 4 give a fill of 0.75 and the label "3/4".
  m_slider->Value = static_cast<float>(current) / static_cast<float>(total);
}

void HUDBar::SetSliderValue(float value) const {
  // The slider's total isn't touched, so with the default of 0 its label is a percentage.
  if (m_slider) m_slider->Value = value;
}

void HUDHealthPoint::Init(const Ref<Node>& go) {
  HUDBar::Init(go);
  RefreshLocalization();
}

void HUDHealthPoint::RefreshLocalization() {
  // The description is optional in the template.
  if (TryChild("text_Desc")) SetLocalized("text_Desc", "HUD血条内容");
}

void HUDHealthPoint::Refresh(const Ptr<HUDModelBase>& newModel) {
  HUDBar::Refresh(newModel);
  if (const Ptr<HUDModel> life = HudModel()) SetSlider(life->progressArgs.totalNum, life->progressArgs.currentNum);
}

void HUDPollute::Refresh(const Ptr<HUDModelBase>& newModel) {
  HUDBar::Refresh(newModel);
  if (const Ptr<HUDModel> pollution = HudModel()) SetSliderValue(pollution->progressArgs.progress);
}

void HUDSteal::Refresh(const Ptr<HUDModelBase>& newModel) {
  HUDBar::Refresh(newModel);
  if (const Ptr<HUDModel> theft = HudModel()) SetSliderValue(theft->progressArgs.progress);
}

void HUDReload::Refresh(const Ptr<HUDModelBase>& newModel) {
  HUDBar::Refresh(newModel);
  if (const Ptr<HUDModel> reload = HudModel()) SetSliderValue(reload->progressArgs.progress);
}

}  // namespace fern
