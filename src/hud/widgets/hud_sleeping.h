#pragma once

#include <string>
#include "hud/core/hud_view_base.h"

namespace fern {

class HUDSlider;
namespace platform {
class WorldText;
}

// Over a house where workers rest: the rest time left, the workers waiting, and a tap that offers to end the rest for
// diamonds or, when one is ready, an advert.
class HUDSleeping : public HUDViewBase {
 public:
  void Init(const Ref<Node>& go) override;
  void Refresh(const Ptr<HUDModelBase>& newModel) override;
  void OnDestroy() override;
  void RefreshLocalization() override;
  void OnClick(const Ref<Node>& go) override;

  void SetText(int seconds);
  void SetWaitingNum(int num);
  void SetSlider(float value);
  void AdReadyFunc(int adID);
  void AdNotReadyFunc();
  void PlayAdCallback(int adID, bool success);
  // Asks by the creature's own popup instead; nothing opens it this way yet.
  void OpenWakePopUpView();

 protected:
  void OnFirstRefresh(const Ptr<HUDModelBase>& newModel) override;
  bool RefreshesFromModelAlone() const override { return true; }

 private:
  Ref<HUDSlider> m_slider;
  Ref<platform::WorldText> m_textTime;
  Ref<platform::WorldText> m_textWaitingNum;
  Ref<platform::WorldText> m_textDesc;
  Ref<Node> m_goVideoIcon;
  int m_waitingNum = 0;
  int m_adID = 0;
  int m_time = -1;
  int previousNum = -1;
  Subscriptions adverts;  // these outlast hiding
};

}  // namespace fern
