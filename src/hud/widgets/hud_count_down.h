#pragma once

#include <string>
#include "hud/core/hud_view_base.h"

namespace fern {

class HUDSlider;
namespace platform {
class WorldText;
}

// How long an article stays locked in a big bubble, over the bubble. The bubble reports once a second; the widget
// goes a little after the reports stop.
class HUDCountDown : public HUDViewBase {
 public:
  void Init(const Ref<Node>& go) override;
  void Refresh(const Ptr<HUDModelBase>& newModel) override;

  void SetSlider(float value);
  void SetCDText(int cd);
  // An advert's icon when watching one unlocks the bubble, else a clock.
  void SetIcon(const std::string& userData_1);

 private:
  Ref<HUDSlider> m_slider;
  Ref<platform::WorldText> m_textCD;
  Ref<Node> m_goTimerIcon;
  Ref<Node> m_goVideoIcon;
  std::string m_playAds_CostType_Str;
};

// A named timer over a sprite, which stays until it is hidden.
class HUDCountDown2 : public HUDViewBase {
 public:
  void Init(const Ref<Node>& go) override;
  void Refresh(const Ptr<HUDModelBase>& newModel) override;

  void SetSlider(float value);
  void SetCDText(int cd);
  void SetNameText(const std::string& nameKey);

 private:
  Ref<HUDSlider> m_slider;
  Ref<platform::WorldText> m_textCD;
  Ref<platform::WorldText> m_textName;
};

}  // namespace fern
