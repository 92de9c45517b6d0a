/*
 * Relays events and purchases to the social service, and activates the app there on waking and on
 * return from a pause. The first activation waits for the answer to init; later ones go out at
 * once.
 */
#include "ads_analytics/facebook_init.h"

#include "platform/app/clock.h"
#include "platform/plugins/report_plugin.h"

namespace fern {

using platform::IReportPlugin;
using platform::ReportService;

void FacebookInit::LogAppEvent(std::string_view name) {
  IReportPlugin::Current().Call(ReportService::Social, "logAppEvent", {name});
}

void FacebookInit::LogPurchase(float amount, std::string_view currency, std::string_view packagename) {
  IReportPlugin::Current().Call(ReportService::Social, "logPurchase", {amount, currency, "packagename", packagename});
}

void FacebookInit::OnApplicationPause(bool paused) {
  if (!paused) Init();
}

void FacebookInit::Init() {
  const double now = platform::Clock::RealTimeSinceStartup();
  // A start at 10 s blocks one at 12 s but not one at 15 s. Skipped starts do not move
  // lastInitTime.
  if (now - lastInitTime < kSecondsBetweenStarts) return;
  lastInitTime = now;
  if (initialized) return Activity();
  IReportPlugin::Current().Request(ReportService::Social, "init", {this, [this](std::string_view) { Activity(); }});
}

void FacebookInit::Activity() {
  initialized = true;
  IReportPlugin::Current().Call(ReportService::Social, "activateApp");
}

}  // namespace fern
