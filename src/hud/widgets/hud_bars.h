#pragma once

#include "hud/core/hud_view_base.h"

namespace fern {

class HUDSlider;

// A widget that is one bar: its template's child "sprite_Slider". Without that child the bar shows nothing.
class HUDBar : public HUDViewBase {
 public:
  void Init(const Ref<Node>& go) override;

 protected:
  // A counted bar: "current/total" under a fill of current / total. With no total the bar stays as it was.
  void SetSlider(int total, int current) const;
  void SetSliderValue(float value) const;

  Ref<HUDSlider> m_slider;
};

// What is left of something under attack, counted, over it.
class HUDHealthPoint : public HUDBar {
 public:
  void Init(const Ref<Node>& go) override;
  void Refresh(const Ptr<HUDModelBase>& newModel) override;
  void RefreshLocalization() override;
};

// How far a monster's pollution has spread over a cell.
class HUDPollute : public HUDBar {
 public:
  void Refresh(const Ptr<HUDModelBase>& newModel) override;
};

// How far a monster has come with a theft, over the monster.
class HUDSteal : public HUDBar {
 public:
  void Refresh(const Ptr<HUDModelBase>& newModel) override;
};

// How far a turret has reloaded.
class HUDReload : public HUDBar {
 public:
  void Refresh(const Ptr<HUDModelBase>& newModel) override;
};

}  // namespace fern
