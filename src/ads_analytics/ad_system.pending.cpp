/*
 * Answers every AdSystem call with a fixed value and keeps no state: no ad is ready, every limit
 * counts as reached, no table row is found, and PlayAd passes false to its callback before
 * returning.
 */
#include "ads_analytics/ad_system.h"

namespace fern {

void AdSystem::Init() {}

void AdSystem::ChangeUser() {}

void AdSystem::Update() {}

int AdSystem::GetModuleSchedulerCountdown(int) const { return 0; }

bool AdSystem::IsShowAuthorizationTipsButton() const { return false; }

void AdSystem::EvocationSetting() {}

void AdSystem::PlayAd(int adID, const Action<int, bool>& callback) { callback(adID, false); }

const AdTableData* AdSystem::GetAdTableData(int) const { return nullptr; }

bool AdSystem::AdIsReachUpperLimit(int) const { return true; }

bool AdSystem::AdIsReady(int, bool) const { return false; }

void AdSystem::NotifyBI(int, eBI_AD_STEP) const {}

}  // namespace fern
