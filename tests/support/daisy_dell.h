#pragma once

namespace fern {

class Playtest;

// The first outpost's second level, on the meadow's main flow too.
constexpr int kDaisyDell = 201;

// Wins Daisy Dell as a player does, once it is open: three sprigs into a daisy, three seedlings into a sprig that makes
// a daisy of the pair, and the three daisies brought together into the tulip that it asks for. A second a drag.
void WinDaisyDell(Playtest& game);

// The levels that are boards of their own, each won by the drags of WinLevel, Daisy Dell first.
inline constexpr int kBoardLevels[] = {201, 203, 205, 206, 208, 209};

// Which of a level's drags WinLevel plays.
enum class LevelDrags { All, AllButTheLast, TheLast };

// Wins one of kBoardLevels as a player does, once it is open, a second a drag; or plays only some of its drags.
void WinLevel(Playtest& game, int levelId, LevelDrags which = LevelDrags::All);

// Closes the book's "New find!" that a first tulip opens over the complete screen, when it is open.
void CloseTheNewFind(Playtest& game);

}  // namespace fern
