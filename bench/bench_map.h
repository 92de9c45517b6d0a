#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace fern {
class Playtest;
}

namespace fern::bench {

// What the shipped content offers a generated map: articles that merge into a next member, other articles of one
// cell (those with functions among them), and a creature.
struct Kinds {
  std::vector<int> merging;
  std::vector<int> others;
  int creature = 0;
};

// A square home map in water: a ring of clouded plots round an open middle, which is filled with articles in rows of
// five cells, two like ones, two other like ones and a free cell, so that a third article dropped on a pair merges with
// it. Creatures stand on the free cells.
struct MapShape {
  int side = 60;
  int open = 50;  // the side of the open middle
  int creatures = 100;
  // When set, the open middle is laid out as copies of the open middle of a map whose open middle has this side, each
  // copy with its share of the creatures where that map has them: so that a map can hold another's mix of articles and
  // creatures, each at the same density, over a larger area.
  int tile = 0;

  int Articles() const { return open / 5 * 4 * open; }
};

// Logic time of frames, in milliseconds, and what the process used.
struct MapFigures {
  std::vector<double> idleMs;         // the map left to itself
  std::vector<double> busyMs;         // while articles are dragged and merged
  std::vector<double> savingMs;       // over a stretch that holds an auto-save, the map's first
  std::vector<double> savingAgainMs;  // over one that holds the next auto-save
  std::vector<double> fullSaveMs;     // the map synced into its table, and the table written whole
  std::vector<double> plainSaveMs;    // the same text dumped from a plain JSON value and written in one transaction
  double peakMemoryMb = 0;
  int articles = 0;
  int creatures = 0;
  int merges = 0;
};

// Milliseconds that the device took for each frame drawn, and for the same triangles handed over in one call.
struct DrawFigures {
  std::vector<double> frameMs;
  std::vector<double> oneCallMs;
};

// Closes the popups that a merge, a new find or a home level brings, as a player does, until none is left.
void ClosePopups(Playtest& game);

// Asks the game for the kinds, from the standard content.
Kinds SurveyKinds();

// How many articles of each kind the map puts down, by kind.
std::map<int, int> ArticlesOfEachKind(const MapShape& shape, const Kinds& kinds);

// Writes the map over the new homeland, with its plots, into a folder of content to be laid over the standard set.
void WriteMap(const std::filesystem::path& overlay, const MapShape& shape, const Kinds& kinds);

// A device has its content packed already, so the measured processes do not pack: the standard set with the overlay
// laid over it is packed once, beside the overlay, by a process of its own, and the measured ones read that.
std::filesystem::path PackedFolder(const std::filesystem::path& overlay);
// Packs it there anew, in this process.
void PackOver(const std::filesystem::path& overlay);

// Plays a new account on that map and measures it. Its archive is kept in the data folder, if one is given.
MapFigures MeasureMap(const std::filesystem::path& overlay, const MapShape& shape, const Kinds& kinds,
                      const std::filesystem::path& dataFolder = {});
// Starts the game again on an archive that MeasureMap kept, and gives the logic time of each frame, in milliseconds,
// over a stretch that holds the map's first auto-save since the restart.
std::vector<double> MeasureRestart(const std::filesystem::path& overlay, const std::filesystem::path& dataFolder);
// The frames of each turn of an idle map, in milliseconds: the time that the game's thread ran for each, and the time
// that passed.
struct IdleTurns {
  std::vector<std::vector<double>> cpuMs;
  std::vector<std::vector<double>> wallMs;
};

// Plays a new account on that map, lets it settle and says kReadyLine. Then, each time that its input says kGoLine,
// plays that many frames with the map left to itself and says kDoneLine, until its input ends.
IdleTurns MeasureIdleTurns(const std::filesystem::path& overlay, const MapShape& shape, const Kinds& kinds, int frames);
// Plays a new account on that map, lets it settle and then plays only the given number of frames, all inside
// IdleFrames, so that a profiler can count what those frames cost and nothing else.
void ProfileMap(const std::filesystem::path& overlay, const MapShape& shape, const Kinds& kinds, int frames);
// Plays it likewise, in a window that nobody sees, and measures its drawing.
DrawFigures MeasureDrawing(const std::filesystem::path& overlay, const MapShape& shape, const Kinds& kinds);
// What the process holds at a moment, in megabytes: its resident memory then, the most it has held so far, and the
// part of the heap that is in use.
struct MemoryMoment {
  std::string what;
  double residentMb = 0;
  double peakMb = 0;
  double heapMb = 0;
};

// Plays a new account on that map as MeasureMap does, up to its second auto-save, and notes what the process holds
// after each step: once the content is laid over and the game made, once the map is open, filled and settled, and
// after the saves.
std::vector<MemoryMoment> ProfileMemory(const std::filesystem::path& overlay, const MapShape& shape,
                                        const Kinds& kinds);

// Which frames ProfileSaves counts: the first `opening` from the moment that the map opens, and those from `before`
// frames ahead of each auto-save's moment to `after` frames past it.
struct SavesProfile {
  int opening = 0;
  int before = 3;
  int after = 10;
  // Where the archive is kept; a temporary folder if none is given.
  std::filesystem::path dataFolder;
  // Starts again on the archive that an earlier profile kept in the data folder, and counts its first auto-save.
  bool restarted = false;
};

// Plays a new account on that map as MeasureMap does through its first two auto-saves, or starts again on the archive
// that such a play kept, for callgrind started with --instr-atstart=no: only the frames that the profile names are
// counted, each in a dump of its own that is named after its place ("opening frame 3", "save 1 frame -2").
void ProfileSaves(const std::filesystem::path& overlay, const MapShape& shape, const Kinds& kinds,
                  const SavesProfile& profile);

}  // namespace fern::bench
