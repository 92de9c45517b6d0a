#include "platform/plugins/pretend_reports.h"

#include <filesystem>

#include "platform/app/device.h"
#include "platform/app/dispatcher.h"
#include "platform/app/files.h"

namespace fern::platform {

std::string PretendReports::Call(ReportService service, std::string_view method, Arguments arguments) {
  std::string line = Format("{0}.{1}", service, method);
  // The arguments of a service's start hold its secret.
  if (method != "init") {
    for (const FormatArgument& argument : arguments) line += ' ' + ReplaceAll(argument.ToText(), "\n", " ");
  }
  Append(line);
  return method == "getAttributionData" ? "{}" : "";
}

void PretendReports::Request(ReportService service, std::string_view method, const Answer& answer) {
  Call(service, method, {});
  // Nobody ever attributes an install to anything here.
  if (method.starts_with("set")) return;
  const std::string text = method == "getDeviceInfo" ? R"({"userid_ini":")" + Device::UniqueIdentifier() + "\"}" : "0";
  Dispatcher::Post({this, [answer, text] { answer(text); }});
}

// A report that cannot be written is lost without a word, since logging the failure would be reported in its turn.
// So is one that would leave the disk nearly full, since the archive needs that room more.
void PretendReports::Append(const std::string& line) {
  std::error_code failure;
  const std::filesystem::space_info disk = std::filesystem::space(Files::DataFolder(), failure);
  if (failure || disk.available < kRoomLeft) return;
  const auto open = [&] { file.open(Files::DataFolder() / "reports.log", std::ios::app | std::ios::ate); };
  if (!file.is_open()) open();
  if (file.tellp() >= kLargestFile) {
    file.close();
    if (Files::Move(Files::DataFolder() / "reports.log", Files::DataFolder() / "reports.old.log")) open();
  }
  file << line << std::endl;
  file.clear();
}

}  // namespace fern::platform
