#pragma once

#include <cstdint>
#include <fstream>

#include "platform/plugins/report_plugin.h"

namespace fern::platform {

// Sends nothing away: each call becomes a line of "reports.log" in the player's data folder. A full file makes way for
// a new one and is kept as "reports.old.log", and nothing is written while the disk has less than kRoomLeft free.
class PretendReports : public Object, public IReportPlugin {
 public:
  static constexpr int64_t kLargestFile = 512 * 1024;
  static constexpr uintmax_t kRoomLeft = 32 << 20;

  std::string Call(ReportService service, std::string_view method, Arguments arguments) override;
  void Request(ReportService service, std::string_view method, const Answer& answer) override;

 private:
  void Append(const std::string& line);

  std::ofstream file;
};

}  // namespace fern::platform
