/*
 * Builds the table that turns arrival windows on, either as a path with its text or written out
 * under a new temporary folder.
 */
#include "tests/support/arrival_windows.h"

#include "base/format.h"
#include "platform/app/files.h"

namespace fern {

std::pair<std::string, std::string> ArrivalWindows(std::initializer_list<int> activities) {
  std::string rows = "id,PopUp\n";
  // An empty list stands for all six; {3501} gives the header and the single row "3501,1".
  for (const int id : activities.size() ? activities : std::initializer_list<int>{3101, 3201, 3301, 3401, 3501, 3601}) {
    rows += Format("{0},1\n", id);
  }
  return {"tables/table_activity/arrival_windows.csv", rows};
}

std::filesystem::path ArrivalWindowsContent(std::initializer_list<int> activities) {
  const std::filesystem::path folder = platform::Files::MakeTemporaryFolder();
  const auto [path, rows] = ArrivalWindows(activities);
  platform::Files::MakeFolder((folder / path).parent_path());
  platform::Files::Write(folder / path, rows);
  return folder;
}

}  // namespace fern
