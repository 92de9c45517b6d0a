#pragma once

#include <filesystem>
#include <initializer_list>
#include <string>
#include <utility>

namespace fern {

// The standard content leaves every activity to its gate. Tests of the windows that an activity opens by itself on
// arrival turn that on again for the activities they name (all six when none is named):
//
//   MapGame game({.files = {ArrivalWindows()}});
//   Playtest game({.content = ArrivalWindowsContent({3501})});
std::pair<std::string, std::string> ArrivalWindows(std::initializer_list<int> activities = {});
// The same, as a folder of content of its own.
std::filesystem::path ArrivalWindowsContent(std::initializer_list<int> activities = {});

}  // namespace fern
