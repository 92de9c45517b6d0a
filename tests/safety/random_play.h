#pragma once

#include <optional>
#include <random>
#include <string>
#include <vector>

#include "base/geometry.h"

namespace fern {

class Playtest;

// Seedlings, and the new homeland's plot, wheat and pine: what random play lays on the island.
inline constexpr int kSeedling = 20101;
inline constexpr int kPlot = 60101;
inline constexpr int kWheat = 60103;
inline constexpr int kPine = 60106;

// A random free cell of healthy ground, or nothing when the island is full.
std::optional<Cell> FreeCell(std::mt19937_64& random);

// Taps a button or a toggle picked at random, as a player finds their way: one of the topmost window's, or, with none
// open over the mode's main screen, one of the ways in that it shows, into the windows and the other modes. Only a
// button that a tap reaches is picked, not one scrolled out of its list or covered by another window. False when there
// is none to tap.
bool TapAButton(Playtest& game, std::mt19937_64& random);

// The chests: one paid for first, a free one, one that offers three articles, and a box that gives out what it holds.
inline constexpr int kLockedChest = 91101;
inline constexpr int kWoodenChest = 91201;
inline constexpr int kChoiceEgg = 91301;
inline constexpr int kTreasureBox = 91401;

// Taps a chest on the map, as a player opens one that has come their way. False when none is in reach.
bool TapAChest(Playtest& game, std::mt19937_64& random);

// The views that are open, main screens and windows.
std::vector<std::string> OpenViews();

// Seeded random steps of a player: articles laid down, dragged and tapped, the monkey's gestures on the screen, and
// time away.
void RandomPlay(Playtest& game, std::mt19937_64& random, int steps);

}  // namespace fern
