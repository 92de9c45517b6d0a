#pragma once

#include "hud/core/hud_view_base.h"

namespace fern {

class HUDSlider;

// The time that a clinging thunder cloud has left, as a bar over it.
class HUDCountdownThunder : public HUDViewBase {
 public:
  void Init(const Ref<Node>& go) override;
  void Refresh(const Ptr<HUDModelBase>& newModel) override;
  void SetSliderValue(float value);

 private:
  Ref<HUDSlider> m_slider;
};

}  // namespace fern
