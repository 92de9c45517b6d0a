#pragma once

#include "hud/widgets/hud_bars.h"

namespace fern {

// The bar over a building that a creature is building. A tap offers to finish it for diamonds.
class HUDBuilding : public HUDBar {
 public:
  void Init(const Ref<Node>& go) override;
  void Refresh(const Ptr<HUDModelBase>& newModel) override;
  void OnHide() override;
  void RefreshLocalization() override;
  void OnClick(const Ref<Node>& go) override;

 protected:
  bool RefreshesFromModelAlone() const override { return true; }
};

}  // namespace fern
