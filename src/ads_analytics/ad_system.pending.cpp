#include "ads_analytics/ad_system.h"

namespace fern {

void AdSystem::Init() {}

void AdSystem::ChangeUser() {}

void AdSystem::Update() {}

}  // namespace fern
