#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "tests/support/console.h"
#include "tests/support/views.h"

namespace fern {

class Playtest;

// The tester's ways into the outposts, by taps on the shipped content: the console's map command (EnterByConsole),
// then the homeland's world map into the first outpost (with a tap at its cutscene's greeting), then its
// level-selection button.
void OpenTheFirstOutpost(Playtest& game);
// At the first outpost's greeting: a tap on each of our friends' lines until their words are put away (the cutscene
// then waits for a tap of its own). Returns the lines read.
std::vector<std::string> ReadTheFirstOutpostsGreeting(Playtest& game);
// On the homeland: its world-map button, then the world map's first outpost (opening its lock first when the player
// has never been there).
void TravelFromTheHomelandToTheFirstOutpost(Playtest& game);
void OpenTheFirstOutpostsLevelSelection(Playtest& game);
std::string TextAt(Playtest& game, std::string_view path);

}  // namespace fern
