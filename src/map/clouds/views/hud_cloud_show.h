#pragma once

#include <string>

#include "hud/core/hud_view_base.h"

namespace fern {

// A cloud show on a home map: its picture fitted into a box, its effects, its gentle drift and its counters of the
// workers' stamina and of the population. A tap goes to the cloud-show system.
class HUDCloudShow : public HUDViewBase {
 public:
  void Init(const Ref<Node>& go) override;
  void Refresh(const Ptr<HUDModelBase>& newModel) override;
  void OnUpdate() override;
  void OnClick(const Ref<Node>& go) override;

 protected:
  void OnFirstRefresh(const Ptr<HUDModelBase>& newModel) override;

 private:
  void SetShowEffect();
  void SetSprite();
  void SetEffect();
  void SetHeroicPhysicalBar();
  void SetHomePopulationBar();
  Routine GiveCollider();

  int _phy_c_last = -1;
  int _popu_c_last = -1;
  std::string m_lastEffectName;
  std::string m_lastResourceName;
  platform::Tween drift;
  Vec3 restPosition{0};
};

}  // namespace fern
