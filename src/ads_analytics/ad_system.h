#pragma once

#include "base/delegate.h"
#include "core/singleton.h"

namespace fern {

// One advert, as the player's user layer gets it.
struct AdTableData {
  float EffectNum_1 = 0;  // the size of its reward
  float EffectNum_2 = 0;  // a second amount, for rewards of two parts
  int Switch = 0;         // 1 while it is on offer
};

// The steps of an advert that are reported.
enum class eBI_AD_STEP { 入口展示 = 1 };

// Decides when adverts may be shown, and shows them.
class AdSystem : public SingletonObject<AdSystem> {
 public:
  void Init();
  void Update();
  void ChangeUser() override;

  // The callback gets the advert's id and whether the player earned the reward.
  void PlayAd(int adID, const Action<int, bool>& callback);
  // Null without a row.
  const AdTableData* GetAdTableData(int adID) const;
  // Whether the player has seen as many of these today as are allowed.
  bool AdIsReachUpperLimit(int adID) const;
  // Whether it can be shown now; with `checkLoaded`, also whether it has been fetched.
  bool AdIsReady(int adID, bool checkLoaded = true) const;
  void NotifyBI(int adID, eBI_AD_STEP step) const;
  // Seconds until the advert may be shown again.
  int GetModuleSchedulerCountdown(int adID) const;

  // Tracking consent.
  bool IsShowAuthorizationTipsButton() const;
  void EvocationSetting();
};

}  // namespace fern
