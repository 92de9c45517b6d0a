#pragma once

#include "hud/core/hud_view_base.h"

namespace fern {

class HUDSlider;

// The bar over a goddess that fills as her next drop comes near.
class HUDTimeDrop : public HUDViewBase {
 public:
  void Init(const Ref<Node>& go) override;
  void Refresh(const Ptr<HUDModelBase>& newModel) override;
  void OnDestroy() override;

  void SetSliderValue(float value);

 private:
  Ref<HUDSlider> m_slider;
};

}  // namespace fern
