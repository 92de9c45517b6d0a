#pragma once

#include <vector>

#include "hud/core/hud_view_base.h"

namespace fern {

class HUDSlider;

// The bar over a cell that is being healed: how much of its pollution is gone. It moves a forty-fifth of its length a
// frame towards where the latest cure puts it.
class HUDTreat : public HUDViewBase {
 public:
  void Init(const Ref<Node>& go) override;
  void Refresh(const Ptr<HUDModelBase>& newModel) override;
  void OnUpdate() override;
  void OnHide() override;
  void RefreshLocalization() override;

  float Value() const;

 private:
  void SetSliderTotleNum(int total);

  Ref<HUDSlider> m_slider;
  std::vector<Ref<HUDSlider>> labels;
  float m_showTotleValue = 0;  // where the bar is going
  float m_increaseValuePerFrame = 0;
  bool m_firstRefresh = true;
  int m_totleNum = 0;
  int m_currentTreatValue = 0;  // the cure shown as healed
  bool m_InitSet = false;
};

}  // namespace fern
