#pragma once

#include <string>
#include <string_view>

namespace fern {

class Playtest;

// Runs one line of a playtest script and gives what it prints, which is empty for all but "show". Blank lines and
// those that begin with # do nothing. Throws Error when the command is unknown or fails.
std::string RunCommand(Playtest& game, std::string_view line);
// One line for each command.
std::string CommandHelp();

}  // namespace fern
