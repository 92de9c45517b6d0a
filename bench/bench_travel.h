#pragma once

#include <filesystem>
#include <vector>

namespace fern {
class Playtest;
}

namespace fern::bench {

// One way of a map change, from the tap on a card's go in the map chooser until the other map's mode has loaded and
// its screen is open.
struct Leg {
  double waitS = 0;  // what a player waits: each frame lasts its work, or one frame's period if that is longer
  double workS = 0;  // the game's work in those frames, waiting for the background included
  int frames = 0;
};

// Round trips from the new homeland to the pets' island and back, each by the game's own map change.
struct TravelFigures {
  Leg firstThere;  // the island's first visit, which makes its map
  Leg firstBack;
  std::vector<Leg> there;  // the visits after it
  std::vector<Leg> back;
  double periodS = 0;  // of a frame
};

// Travels from the new homeland to the pets' island by the chooser, and back, on content that has the island open.
void VisitIsland(Playtest& game);

// Writes what opens the pets' island for a player who has not reached its home level, into a folder of content to be
// laid over the standard set.
void WriteIslandOpen(const std::filesystem::path& overlay);

// Plays a player in that data folder (new, or returning) on that content, and travels there and back this many times
// after the first visit.
TravelFigures MeasureMapChange(const std::filesystem::path& overlay, const std::filesystem::path& dataFolder,
                               int trips);

}  // namespace fern::bench
