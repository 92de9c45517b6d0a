#pragma once

#include <string>

namespace fern {

class Playtest;

// Swipes the open pass window's track along until the cell (a path below the window, "PassReward3/Vip" or "Final")
// stands wholly in its view, and taps it once the track has come to rest. The window opens scrolled to the first step
// that has something to take, so a step before it may start out of sight. Throws when the cell is hidden.
void TapOnThePassTrack(Playtest& game, const std::string& cell);

}  // namespace fern
