/*
 * Drops log lines and ids without keeping them.
 */
#include "ads_analytics/crashlytics_init.h"

namespace fern {

void CrashlyticsInit::Log(std::string_view) {}

void CrashlyticsInit::SetUser(std::string_view) {}

}  // namespace fern
