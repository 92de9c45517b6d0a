#pragma once

#include "hud/core/hud_view_base.h"

namespace fern {

class HUDSlider;

// Over a creature that collects from an article: how far its collection has come.
class HUDCollecting : public HUDViewBase {
 public:
  void Init(const Ref<Node>& go) override;
  void Refresh(const Ptr<HUDModelBase>& newModel) override;
  void OnHide() override;
  void RefreshLocalization() override;

 private:
  Ref<HUDSlider> m_slider;
};

}  // namespace fern
