#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

#include "base/delegate.h"
#include "base/format.h"

namespace fern::platform {

enum class ReportService { Data, Crash, Social };
FERN_ENUM_NAMES(ReportService, Data, Crash, Social)

// The phone's plug-ins that send reports away: the data service's, the crash reporter's and the social network's.
// Their methods are called by name, on the main thread.
class IReportPlugin {
 public:
  using Arguments = std::initializer_list<FormatArgument>;
  using Answer = Action<std::string_view>;

  // The plug-in in use: the pretend one, until another is installed.
  static IReportPlugin& Current();
  static void Install(const Ptr<IReportPlugin>& plugin);

  virtual ~IReportPlugin() = default;

  // Gives the method's result as text, if it has one.
  virtual std::string Call(ReportService service, std::string_view method, Arguments arguments = {}) = 0;
  // For a method that answers later, on the main thread.
  virtual void Request(ReportService service, std::string_view method, const Answer& answer) = 0;
};

}  // namespace fern::platform
