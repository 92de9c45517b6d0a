#pragma once

#include <utility>

#include "base/geometry.h"

namespace fern {

class Playtest;

// The first outpost's second level, on the meadow's main flow too.
constexpr int kDaisyDell = 201;

// Opens Daisy Dell from its card, as the player does, and waits until the level is open.
void EnterDaisyDell(Playtest& game);

// Wins Daisy Dell as a player does, once it is open: three sprigs into a daisy, three seedlings into a sprig that makes
// a daisy of the pair, and the three daisies brought together into the tulip that it asks for. A second a drag.
void WinDaisyDell(Playtest& game);

// The levels that are boards of their own, each won by the drags of WinLevel, Daisy Dell first.
inline constexpr int kBoardLevels[] = {201, 202, 203, 204, 205, 206, 207, 208, 209, 210, 211, 212,
                                       213, 214, 215, 216, 217, 218, 219, 220, 221, 222, 223, 224,
                                       225, 226, 301, 302, 303, 304, 305, 306, 307, 308};

// Which of a level's drags WinLevel plays.
enum class LevelDrags {
  All,
  AllButTheLast,
  TheLast,
  TheFirst,
  // All but the last of those not played yet, on a run that goes on where it was left: a drag whose article has
  // gone, merged or carried, was played.
  WhatIsLeftButTheLast
};

// Wins one of kBoardLevels as a player does, once it is open, a second a drag; or plays only some of its drags.
void WinLevel(Playtest& game, int levelId, LevelDrags which = LevelDrags::All);

// The drag that wins a level of kBoardLevels: from, and onto.
std::pair<Cell, Cell> LastDrag(int levelId);

// Closes the book's "New find!" that a first tulip opens over the complete screen, when it is open.
void CloseTheNewFind(Playtest& game);

}  // namespace fern
