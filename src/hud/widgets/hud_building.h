#pragma once

#include "hud/core/hud_view_base.h"

namespace fern {

class HUDSlider;

// The bar over a building that a creature is building. A tap offers to finish it for diamonds.
class HUDBuilding : public HUDViewBase {
 public:
  void Init(const Ref<Node>& go) override;
  void Refresh(const Ptr<HUDModelBase>& newModel) override;
  void OnHide() override;
  void RefreshLocalization() override;
  void OnClick(const Ref<Node>& go) override;

 private:
  Ref<HUDSlider> m_slider;
};

}  // namespace fern
