#pragma once

#include "core/singleton.h"

namespace fern {

// Decides when adverts may be shown, and shows them.
class AdSystem : public SingletonObject<AdSystem> {
 public:
  void Init();
  void Update();
  void ChangeUser() override;

  // Seconds until the advert may be shown again.
  int GetModuleSchedulerCountdown(int adID) const;

  // Tracking consent.
  bool IsShowAuthorizationTipsButton() const;
  void EvocationSetting();
};

}  // namespace fern
