/*
 * Shows how far a cell's cure has come, as a bar that creeps up to its target. Refresh adds each
 * increase to a running healed amount and works out the target share; OnUpdate moves the bar
 * towards it by a fixed step a frame. A full bar clears the amount, and the next refresh sets the
 * bar up anew.
 */
#include "map/healing/views/hud_treat.h"

#include <algorithm>

#include "hud/hud_manager.h"
#include "hud/parts/hud_slider.h"
#include "platform/scene/node.h"

namespace fern {

void HUDTreat::Init(const Ref<Node>& go) {
  HUDViewBase::Init(go);
  m_slider = Get<HUDSlider>("sprite_Slider");
  // The kit's bar may carry its label on a second slider of its own.
  labels = Child("sprite_Slider")->GetComponents<HUDSlider>();
  RefreshLocalization();
}

void HUDTreat::RefreshLocalization() { SetLocalized("text_Desc", "HUD治愈内容"); }

float HUDTreat::Value() const { return m_slider->Value; }

void HUDTreat::SetSliderTotleNum(int total) {
  for (const Ref<HUDSlider>& slider : labels) slider->SetTotleNum(total);
}

void HUDTreat::Refresh(const Ptr<HUDModelBase>& newModel) {
  HUDViewBase::Refresh(newModel);
  const Ptr<HUDModel> cell = HudModel();
  // A total below 1 gives no share to show and would divide by zero.
  if (!cell || cell->progressArgs.totalNum < 1) return;
  const ProgressArgs& progress = cell->progressArgs;
  if (!m_InitSet) {
    m_currentTreatValue = progress.currentNum;
    m_InitSet = true;
  }
  if (m_firstRefresh) {
    m_totleNum = progress.totalNum;
    // A whole bar takes 45 frames to fill.
    m_increaseValuePerFrame = 1.0f / 45;
    SetSliderTotleNum(progress.totalNum);
    // The bar starts at the amount before this refresh's increase: 20 healed, 5 more and a total
    // of 100 start it at 0.20 with a target of 0.25.
    m_slider->Value = static_cast<float>(m_currentTreatValue) / static_cast<float>(m_totleNum);
    for (const Ref<HUDSlider>& slider : labels) slider->Value = m_slider->Value;
    m_firstRefresh = false;
  }
  if (progress.increaseNum > 0) m_currentTreatValue += progress.increaseNum;
  // New pollution raises the total; the healed amount stays.
  if (progress.increaseNum < 0 || m_totleNum != progress.totalNum) {
    m_totleNum = progress.totalNum;
    SetSliderTotleNum(progress.totalNum);
  }
  m_showTotleValue = static_cast<float>(m_currentTreatValue) / static_cast<float>(m_totleNum);
}

void HUDTreat::OnUpdate() {
  float& value = m_slider->Value;
  if (value >= 1) {
    m_currentTreatValue = 0;
    m_firstRefresh = true;
    return;
  }
  if (value < m_showTotleValue)
    value += m_increaseValuePerFrame;
  else if (value > m_showTotleValue)
    value -= m_increaseValuePerFrame;
  // Stops a rising bar on its target: from 0.49 a step leads to about 0.512, which is cut to 0.50.
  value = std::clamp(value, 0.0f, std::max(m_showTotleValue, 0.0f));
  for (const Ref<HUDSlider>& slider : labels) slider->Value = value;
}

void HUDTreat::OnHide() {
  HUDViewBase::OnHide();
  const Ptr<HUDModel> cell = HudModel();
  // The view is destroyed only if the cell is healed in full.
  if (cell && cell->progressArgs.currentNum == cell->progressArgs.totalNum) {
    HUDManager::GetInstance().DestroyHUDView(cell->coord);
  }
}

}  // namespace fern
