#pragma once

#include "hud/core/hud_view_base.h"

namespace fern {

// Over an altar while it rests its hero (the "down" look) or upgrades it (the "up" look): the time left as a bar and a
// count-down, and a video mark while an advert could shorten the upgrade. A tap offers to finish at once for diamonds,
// and during an upgrade also with an advert.
class HUDHero : public HUDViewBase {
 public:
  void Init(const Ref<Node>& go) override;
  void Refresh(const Ptr<HUDModelBase>& newModel) override;
  void OnDestroy() override;
  void OnClick(const Ref<Node>& go) override;

  bool IsRise() const { return m_isRise; }

 protected:
  void OnFirstRefresh(const Ptr<HUDModelBase>& newModel) override;

 private:
  void SetSpriteRendererEnable(bool rise);
  void SwitchUpDown(bool rise);
  bool UpLook() const;
  void AdReadyFunc(int adId);
  void AdNotReadyFunc();

  bool m_isRise = false;
  int m_adID = 0;
  int m_heroInstanceId = 0;
  bool m_adReady = false;
  int m_time = -1;
};

}  // namespace fern
