#include "ads_analytics/ad_system.h"

namespace fern {

void AdSystem::Init() {}

void AdSystem::ChangeUser() {}

void AdSystem::Update() {}

int AdSystem::GetModuleSchedulerCountdown(int) const { return 0; }

bool AdSystem::IsShowAuthorizationTipsButton() const { return false; }

void AdSystem::EvocationSetting() {}

}  // namespace fern
