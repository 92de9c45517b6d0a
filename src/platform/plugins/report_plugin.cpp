#include "platform/plugins/report_plugin.h"

#include "platform/plugins/pretend_reports.h"

namespace fern::platform {
namespace {

// Never destroyed: errors are still reported while the program ends.
Ptr<IReportPlugin>& Installed() {
  static auto* plugin = new Ptr<IReportPlugin>(Make<PretendReports>());
  return *plugin;
}

}  // namespace

IReportPlugin& IReportPlugin::Current() { return *Installed(); }

void IReportPlugin::Install(const Ptr<IReportPlugin>& plugin) { Installed() = plugin; }

}  // namespace fern::platform
