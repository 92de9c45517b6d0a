#pragma once

#include <string_view>

namespace fern {

class Playtest;

// The tester's way into a map: the developer console's map command, picked from its list and given the level. The
// game must have been started with the console.
void EnterByConsole(Playtest& game, std::string_view levelId);
// The same into the homeland, played on until it is the current mode and a moment more for its screen to settle.
void EnterTheHomelandByConsole(Playtest& game);

}  // namespace fern
