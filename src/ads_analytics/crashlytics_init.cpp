/*
 * Passes log lines and the player's id to the crash service once its dependency check has answered
 * "0". Until then lines are dropped, but the id is kept in userId and sent when the check
 * succeeds.
 */
#include "ads_analytics/crashlytics_init.h"

#include "ads_analytics/qxd_sdk.h"
#include "platform/app/dispatcher.h"
#include "platform/app/log.h"
#include "platform/plugins/report_plugin.h"

namespace fern {

using platform::IReportPlugin;
using platform::ReportService;

void CrashlyticsInit::Log(std::string_view msg) {
  if (!platform::Dispatcher::IsMainThread()) {
    // The line is copied because the view may be gone when the main thread runs the action.
    platform::Dispatcher::Post(Action<>::Unowned([line = std::string(msg)] { Log(line); }));
  } else if (firebaseAvalidable) {
    IReportPlugin::Current().Call(ReportService::Crash, "log", {msg});
  }
}

void CrashlyticsInit::SetUser(std::string_view id) {
  userId = id;
  CallSetUserId();
}

void CrashlyticsInit::Start() {
  IReportPlugin::Current().Request(ReportService::Crash, "checkDependencies",
                                   {this, &CrashlyticsInit::OnDependenciesChecked});
}

void CrashlyticsInit::OnDependenciesChecked(std::string_view status) {
  if (status != "0") {
    platform::Log::Error(Format("Crash reporting is not available: status {0}", status));
    return;
  }
  // Set first, since CallSetUserId and Log both do nothing while it is false.
  firebaseAvalidable = true;
  CallSetUserId();
  QXDSdk::getDeviceInfo(&CrashlyticsInit::Log);
}

void CrashlyticsInit::CallSetUserId() {
  if (!firebaseAvalidable || userId.empty()) return;
  IReportPlugin::Current().Call(ReportService::Crash, "setAnalyticsUserId", {userId});
  IReportPlugin::Current().Call(ReportService::Crash, "setCrashUserId", {userId});
}

}  // namespace fern
